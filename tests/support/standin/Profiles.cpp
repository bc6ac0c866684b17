/*
 * Computes player rows on request from the accounts and the records and caches nothing, so a row
 * reflects the present state. Full counts the player's games, finds his place by rank score and
 * adds what he is to the viewer. RankList calls Full for every person, and each call sorts all
 * persons again, so its cost climbs steeply with their number.
 */
#include "tests/support/standin/Profiles.h"

#include <algorithm>

namespace Gomoku::StandIn {

int Profiles::Fans(const Account& player) {
  int n = 0;
  for (const Account* other : accounts_.Persons()) n += other->Follows.contains(player.Id);
  return n;
}

Json Profiles::Full(const Account& player, const Account& viewer) {
  int win = 0, lose = 0, draw = 0, escape = 0;
  for (const Record* record : records_.Of(player.Id)) {
    // Of returns only games the player took part in, so if he is not side 0 he must be side 1.
    const int side = record->Players[0] == player.Id ? 0 : 1;
    if (record->Result == GameResult::Draw) ++draw;
    else if (record->Winner == side) ++win;
    else ++lose;
    // Leaving counts twice: the one who left gets this game in both lose and escape.
    escape += record->Result == GameResult::Leave && record->Winner != side;
  }
  const auto ranked = Ranked(1);
  // Compares addresses, so player must be the very object the accounts hold; one not found among
  // the persons gets rankIndex 0.
  const auto place = std::find(ranked.begin(), ranked.end(), &player);
  Json json = player.PlayerJson();
  json["win"] = win;
  json["lose"] = lose;
  json["draw"] = draw;
  json["escape"] = escape;
  json["rankIndex"] = place == ranked.end() ? 0 : static_cast<int>(place - ranked.begin()) + 1;
  json["endGame"] = static_cast<int>(player.EndGame.size());
  json["fans"] = Fans(player);
  json["status"] = player.Online();
  json["friend"] = viewer.Friends.contains(player.Id);
  json["follow"] = viewer.Follows.contains(player.Id);
  return json;
}

std::vector<Account*> Profiles::Ranked(int type) {
  std::vector<Account*> persons = accounts_.Persons();
  std::vector<std::pair<int, Account*>> keyed;
  for (Account* player : persons)
    keyed.emplace_back(type == 2 ? player->NScore : type == 3 ? Fans(*player) : player->RScore, player);
  // Stable, so players with equal keys keep the order of Persons. They still get separate places,
  // such as 2 and 3.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Account*> out;
  for (const auto& [key, player] : keyed) out.push_back(player);
  return out;
}

Json Profiles::RankList(int type, const Account& viewer) {
  Json list = Json::array();
  Json me = Full(viewer, viewer);
  me["index"] = 0;
  int index = 0;
  for (Account* player : Ranked(type)) {
    Json row = Full(*player, viewer);
    row["index"] = ++index;
    if (player->Id == viewer.Id) me["index"] = index;
    list.push_back(std::move(row));
  }
  return Json{{"me", me}, {"list", list}};
}

}  // namespace Gomoku::StandIn
