#pragma once
// The finished games of the server's run: the record wall's shared games,
// each player's own games and collections, and one game's moves to replay.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/GameResult.h"
#include "core/OnlineGameMode.h"
#include "tests/support/standin/Accounts.h"

namespace Gomoku::StandIn {

struct Record {
  int Id = 0;
  OnlineGameMode Mode = OnlineGameMode::Normal0;
  std::array<int, 2> Players{};  // by side
  GameResult Result = GameResult::None;
  int Winner = -1;
  std::vector<int> Moves;
  int64_t FinishTime = 0;  // Unix seconds
  std::optional<int64_t> PostTime;
  int ViewCount = 0;
  std::set<int> CollectedBy;
};

class Records {
 public:
  // The id of the game that starts now; its record is stored when it ends.
  int Reserve() { return nextId_++; }
  void Store(Record record);
  Record* Find(int id);
  // Collects a stored game, or one still being played (a spectator may keep
  // the game he watches): its collector is added when it is stored. False
  // for an id no game was given.
  bool Collect(int id, int playerId);

  enum class Sort { Newest = 1, MostWatched = 2 };
  std::vector<const Record*> Shared(Sort sort) const;
  std::vector<const Record*> Of(int playerId) const;
  std::vector<const Record*> CollectedBy(int playerId) const;

  // A row of a record list.
  static Json ListItem(const Record& record, const Accounts& accounts);
  static Json ListOf(const std::vector<const Record*>& records, const Accounts& accounts);

 private:
  int nextId_ = 1;
  std::map<int, Record> byId_;
  std::map<int, std::set<int>> collectedEarly_;  // by the id of a game still being played
};

}  // namespace Gomoku::StandIn
