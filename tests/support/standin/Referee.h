#pragma once
// The game on a desk: the start with its ticket and record, each stone
// judged by the core with the clocks, undo and draw questions, giving up,
// time-outs, the robot's stones, and the finish with its score and coin
// changes, told to the players and the spectators.
#include "tests/support/standin/Accounts.h"
#include "tests/support/standin/Desk.h"
#include "tests/support/standin/DeskNews.h"
#include "tests/support/standin/Records.h"
#include "tests/support/standin/Reply.h"
#include "tests/support/standin/ServerOptions.h"

namespace Gomoku::StandIn {

class Referee {
 public:
  Referee(Accounts& accounts, Records& records, DeskNews& news, const ServerOptions& options, Clock now)
      : accounts_(accounts), records_(records), news_(news), options_(options), now_(std::move(now)) {}

  void Start(Desk& desk);
  Reply Move(Desk& desk, int side, int mv);
  Reply RequestUndo(Desk& desk, int side);
  Reply ConfirmUndo(Desk& desk, int side, bool agree);
  Reply RequestDraw(Desk& desk, int side);
  Reply ConfirmDraw(Desk& desk, int side, bool agree);
  Reply GiveUp(Desk& desk, int side);
  void Finish(Desk& desk, GameResult result, int winner);
  // Time-outs and the robot's stones.
  void Tick(Desk& desk);

  static constexpr int UndoLimit = 3;

 private:
  void TakeBack(Desk& desk, int asker);
  void RobotNext(Desk& desk);
  // The score change of each side and the coins settled on the players.
  std::array<int, 2> Settle(const Desk& desk, GameResult result, int winner);
  void StoreRecord(const Desk& desk);

  Accounts& accounts_;
  Records& records_;
  DeskNews& news_;
  const ServerOptions& options_;
  Clock now_;
};

}  // namespace Gomoku::StandIn
