#pragma once
// Every desk of the server by id: the desk a room's newcomer sits at, new
// desks, the online count of each room and the list of live desks to watch.
#include <functional>
#include <map>
#include <memory>

#include "tests/support/standin/Desk.h"
#include "tests/support/standin/DeskNews.h"

namespace Gomoku::StandIn {

class Lobby {
 public:
  explicit Lobby(uint64_t seed) : seed_(seed) {}

  Desk* Find(int id);
  Desk& Open(OnlineGameMode mode);
  // A desk of the room waiting for an opponent, other than `except`.
  Desk* Waiting(OnlineGameMode mode, int except);
  void Remove(int id);
  void ForEach(const std::function<void(Desk&)>& visit);

  // {"1".."5"}: seated players of the rooms Rank to Normal20.
  Json PlayerCount() const;
  // The live desks; filter is the room's mode plus one, 0 for all.
  Json WatchList(int filter, const DeskNews& news) const;

 private:
  uint64_t seed_;
  int nextId_ = 1;
  std::map<int, std::unique_ptr<Desk>> desks_;
};

}  // namespace Gomoku::StandIn
