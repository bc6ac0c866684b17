/*
 * Owns the desks in a map by id and answers lookups, matching and counts by walking it in id
 * order. Ids rise from 1 and a removed desk's id is not given out again. Each desk has its own
 * allocation, so a pointer or reference to it holds until Remove is called for it, whatever other
 * desks come and go.
 */
#include "tests/support/standin/Lobby.h"

#include <random>
#include <vector>

namespace Gomoku::StandIn {

Desk* Lobby::Find(int id) {
  auto it = desks_.find(id);
  return it == desks_.end() ? nullptr : it->second.get();
}

Desk& Lobby::Open(OnlineGameMode mode) {
  const int id = nextId_++;
  // A fixed seed gives each desk its own repeatable one: seed 100 makes 103 for desk 3. Seed 0
  // draws from the random device instead.
  auto desk = std::make_unique<Desk>(id, mode, seed_ ? seed_ + static_cast<uint64_t>(id) : std::random_device{}());
  Desk& made = *desk;
  desks_[id] = std::move(desk);
  return made;
}

Desk* Lobby::Waiting(OnlineGameMode mode, int except) {
  for (auto& [id, desk] : desks_) {
    if (id == except || desk->Mode != mode || desk->State == GameState::Playing) continue;
    if (desk->Persons() == 1 && desk->RobotSide() < 0 && desk->FreeSide() >= 0) return desk.get();
  }
  return nullptr;
}

void Lobby::Remove(int id) { desks_.erase(id); }

void Lobby::ForEach(const std::function<void(Desk&)>& visit) {
  // A visit may remove desks.
  std::vector<int> ids;
  for (const auto& [id, desk] : desks_) ids.push_back(id);
  // Each id is looked up again, so a desk removed by an earlier visit is skipped; desks opened
  // during the walk are not visited.
  for (int id : ids)
    if (Desk* desk = Find(id)) visit(*desk);
}

Json Lobby::PlayerCount() const {
  Json counts = Json::object();
  for (int mode = 0; mode <= static_cast<int>(OnlineGameMode::Normal20); ++mode) {
    int n = 0;
    for (const auto& [id, desk] : desks_) n += static_cast<int>(desk->Mode) == mode ? desk->Persons() : 0;
    // Keys are the mode plus one, so mode 0 is counted under "1". Empty rooms are listed with 0.
    counts[std::to_string(mode + 1)] = n;
  }
  return counts;
}

Json Lobby::WatchList(int filter, const DeskNews& news) const {
  Json list = Json::array();
  for (const auto& [id, desk] : desks_) {
    if (desk->State != GameState::Playing) continue;
    if (filter != 0 && static_cast<int>(desk->Mode) + 1 != filter) continue;
    list.push_back(news.WatchItem(*desk));
  }
  return list;
}

}  // namespace Gomoku::StandIn
