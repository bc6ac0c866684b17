/*
 * Keeps finished games by id and builds the lists from them. An id is reserved when a game starts
 * and its record stored when it ends; collectors who come in between wait in collectedEarly_ until
 * Store merges them in. The lists hold pointers into the map, which stay valid when other records
 * are added.
 */
#include "tests/support/standin/Records.h"

#include <algorithm>

namespace Gomoku::StandIn {

void Records::Store(Record record) {
  // extract takes the waiting set out of the map, so nothing is left behind for this id; with no
  // early collectors the handle is empty and the merge is skipped.
  if (auto early = collectedEarly_.extract(record.Id)) record.CollectedBy.merge(early.mapped());
  byId_[record.Id] = std::move(record);
}

bool Records::Collect(int id, int playerId) {
  if (Record* record = Find(id)) {
    record->CollectedBy.insert(playerId);
    return true;
  }
  // Only ids already reserved pass: with nextId_ at 5, id 4 is accepted and 5 refused. The set
  // keeps a repeated collector once.
  if (id <= 0 || id >= nextId_) return false;
  collectedEarly_[id].insert(playerId);
  return true;
}

Record* Records::Find(int id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &it->second;
}

std::vector<const Record*> Records::Shared(Sort sort) const {
  std::vector<const Record*> out;
  for (const auto& [id, record] : byId_)
    if (record.PostTime) out.push_back(&record);
  std::stable_sort(out.begin(), out.end(), [sort](const Record* a, const Record* b) {
    // PostTime can be read without a check because only shared records were gathered above. Ties
    // stay in rising id order.
    return sort == Sort::MostWatched ? a->ViewCount > b->ViewCount : *a->PostTime > *b->PostTime;
  });
  return out;
}

std::vector<const Record*> Records::Of(int playerId) const {
  std::vector<const Record*> out;
  // Walks the ids backwards, so the game that was started last comes first.
  for (auto it = byId_.rbegin(); it != byId_.rend(); ++it)
    if (it->second.Players[0] == playerId || it->second.Players[1] == playerId) out.push_back(&it->second);
  return out;
}

std::vector<const Record*> Records::CollectedBy(int playerId) const {
  std::vector<const Record*> out;
  for (auto it = byId_.rbegin(); it != byId_.rend(); ++it)
    if (it->second.CollectedBy.contains(playerId)) out.push_back(&it->second);
  return out;
}

Json Records::ListItem(const Record& record, const Accounts& accounts) {
  Json players = Json::array();
  for (int id : record.Players) {
    const Account* player = accounts.Find(id);
    // An unknown player becomes null instead of being dropped, so that the positions in the array
    // still match the sides.
    players.push_back(player ? player->PlayerJson() : Json());
  }
  Json item{{"id", record.Id},          {"viewCount", record.ViewCount}, {"result", static_cast<int>(record.Result)},
            {"winner", record.Winner},  {"finishTime", record.FinishTime}, {"players", players},
            {"fen", "255"},             {"moveList", record.Moves}};
  if (record.PostTime) item["postTime"] = *record.PostTime;
  return item;
}

Json Records::ListOf(const std::vector<const Record*>& records, const Accounts& accounts) {
  Json list = Json::array();
  for (const Record* record : records) list.push_back(ListItem(*record, accounts));
  return list;
}

}  // namespace Gomoku::StandIn
