#pragma once
// One desk of a room: two seats indexed by side (0 black, 1 white), the
// game's state and judge, its record, its spectators, and the pending undo
// or draw question. Plain data; the seating and the referee change it.
#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "core/GameResult.h"
#include "core/GameState.h"
#include "core/OnlineGameMode.h"
#include "core/TimeOption.h"
#include "tests/support/standin/MoveJudge.h"
#include "tests/support/standin/SeatClock.h"

namespace Gomoku::StandIn {

struct Seat {
  explicit Seat(const TimeOption& option) : Clock(option) {}
  int PlayerId = 0;  // 0: empty
  bool Ready = false;
  bool Online = true;
  SeatClock Clock;
  int UndoUsed = 0;
  int64_t WaitingSince = 0;  // when the opponent became ready while this seat was not; 0 for none
  bool Empty() const { return PlayerId == 0; }
};

class Desk {
 public:
  Desk(int id, OnlineGameMode mode, uint64_t seed);

  int SideOf(int playerId) const;  // -1 when not seated here
  int FreeSide() const;            // -1 when full
  int Persons() const;             // seated players who are not robots
  int RobotSide() const;           // -1 without a robot
  static int Other(int side) { return 1 - side; }

  const int Id;
  const OnlineGameMode Mode;
  const TimeOption Option;
  GameState State = GameState::Prepare;
  std::array<Seat, 2> Seats;
  MoveJudge Judge;
  GameResult Result = GameResult::None;
  int Winner = -1;
  int RecordId = 0;
  int64_t StartedAt = 0;
  std::set<int> Watchers;
  int Invited = 0;            // the friend invited to a friend desk
  int64_t AloneSince = 0;     // one person seated and no opponent, since
  int64_t RobotDue = 0;       // when the robot's next stone is due
  std::optional<int> UndoAsker;
  std::optional<int> DrawAsker;
};

}  // namespace Gomoku::StandIn
