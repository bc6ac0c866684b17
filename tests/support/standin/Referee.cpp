/*
 * Runs a game on a desk from Start to Finish. Start takes the tickets and sets the first clock
 * going; Move then passes the turn, stopping one clock and starting the other, until the judge
 * reports a result. Undo and draw questions are kept on the desk as the asker's side and answered
 * by the other side. Giving up, a time-out, an agreed draw and a deciding stone all end in Finish,
 * which settles scores and coins, stores the record and sends the news. Tick has to be called
 * again and again, as time-outs and the robot's stones come from it.
 */
#include "tests/support/standin/Referee.h"

#include <algorithm>

namespace Gomoku::StandIn {
namespace {

constexpr int RankStep = 20;    // ranked score won or lost by a decided game
constexpr int NormalStep = 10;  // the coin rooms' score

}  // namespace

// Expects both seats taken and ready, which Seating::MaybeStart checks. Coins stop at 0, so a
// ticket of 50 on 30 coins leaves 0; a robot pays nothing.
void Referee::Start(Desk& desk) {
  const int64_t now = now_();
  for (Seat& seat : desk.Seats) {
    if (Account* player = accounts_.Find(seat.PlayerId); player && !player->Robot)
      player->Coin = std::max<int64_t>(0, player->Coin - desk.Option.Ticket);
    seat.Ready = false;
    seat.WaitingSince = 0;
    seat.UndoUsed = 0;
    seat.Clock.Reset();
  }
  desk.State = GameState::Playing;
  desk.Result = GameResult::None;
  desk.Winner = -1;
  desk.RecordId = records_.Reserve();
  desk.StartedAt = now;
  desk.UndoAsker.reset();
  desk.DrawAsker.reset();
  desk.Judge.Reset(desk.Mode, desk.RobotSide());
  // Seat 0 is black and opens the game, so only its clock starts here.
  desk.Seats[0].Clock.Start(now);
  for (int side = 0; side < 2; ++side)
    news_.ToSeat(desk, side, "Desk.OnStart", Json{{"side", side}, {"recordID", desk.RecordId}});
  news_.ToWatchers(desk, "Desk.OnStart", Json{{"recordID", desk.RecordId}});
  if (options_.Log)
    options_.Log("desk " + std::to_string(desk.Id) + " (" + Name(desk.Mode) + "): game " +
                 std::to_string(desk.RecordId) + " starts, " + std::to_string(desk.Seats[0].PlayerId) + " black, " +
                 std::to_string(desk.Seats[1].PlayerId) + " white");
  RobotNext(desk);
}

Reply Referee::Move(Desk& desk, int side, int mv) {
  if (desk.State != GameState::Playing) return Reply::Fail("游戏未开始");
  if (side != desk.Judge.ToMove()) return Reply::Fail("还没轮到你");
  // A refused stone returns before the clock is touched, so the player's time simply runs on.
  const MoveJudge::Outcome outcome = desk.Judge.Play(mv);
  if (outcome.Refusal) return Reply::Fail(*outcome.Refusal);
  const int64_t now = now_();
  SeatClock& clock = desk.Seats[side].Clock;
  clock.Stop(now);
  // The seconds of the whole match, not of this stone, read after Stop so that this move is
  // counted.
  const int64_t used = clock.TimeUsed();
  const Json param{{"mv", mv}, {"timeUsed", used}};
  news_.ToSeat(desk, Desk::Other(side), "Game.OnAddMove", param);
  news_.ToWatchers(desk, "Game.OnAddMove", param);
  // The mover wins with Mate and loses with Foridden; other results that end the game have no
  // winner (-1). Only None hands over the turn and starts the opponent's clock.
  switch (outcome.Result) {
    case GameResult::None:
      desk.Seats[Desk::Other(side)].Clock.Start(now);
      RobotNext(desk);
      break;
    case GameResult::Mate: Finish(desk, outcome.Result, side); break;
    case GameResult::Foridden: Finish(desk, outcome.Result, Desk::Other(side)); break;
    default: Finish(desk, outcome.Result, -1); break;
  }
  return Reply::Ok(Json{{"timeUsed", used}});
}

Reply Referee::RequestUndo(Desk& desk, int side) {
  if (desk.State != GameState::Playing) return Reply::Fail("游戏未开始");
  if (desk.UndoAsker) return Reply::Fail("正在等待对方回应");
  if (desk.Seats[side].UndoUsed >= UndoLimit) return Reply::Fail("悔棋次数已用完");
  // The asker wants his own last stone back. If he is to move, the opponent has already answered
  // it and two stones must go; if he has just moved, one is enough.
  const size_t needed = side == desk.Judge.ToMove() ? 2 : 1;
  if (desk.Judge.Moves().size() < needed) return Reply::Fail("无棋可悔");
  // Set before the robot's answer below, since ConfirmUndo refuses when the asker does not match.
  desk.UndoAsker = side;
  const int other = Desk::Other(side);
  if (desk.RobotSide() == other) ConfirmUndo(desk, other, true);  // the robot always lets a stone go back
  else news_.ToSeat(desk, other, "Game.OnRequestUndo", Json::object());
  return Reply::Ok();
}

Reply Referee::ConfirmUndo(Desk& desk, int side, bool agree) {
  const int asker = Desk::Other(side);
  // An empty UndoAsker differs from either side, so an answer without a question is refused here
  // too.
  if (desk.State != GameState::Playing || desk.UndoAsker != asker) return Reply::Fail("没有悔棋请求");
  desk.UndoAsker.reset();
  if (!agree) {
    news_.ToSeat(desk, asker, "Game.OnRejectUndo", Json::object());
    return Reply::Ok();
  }
  TakeBack(desk, asker);
  return Reply::Ok();
}

// Whose turn it is counts now, not at the request: if the opponent placed a stone in between, two
// stones go instead of one. UndoUsed rises only here, so a rejected request costs nothing.
void Referee::TakeBack(Desk& desk, int asker) {
  ++desk.Seats[asker].UndoUsed;
  if (asker == desk.Judge.ToMove()) {
    // The opponent has answered: his stone and the asker's go, the clocks stay.
    desk.Judge.Undo();
    desk.Judge.Undo();
  } else {
    // The opponent's clock was running: it is stopped, which charges him the whole seconds so far,
    // and the asker's move begins with a new limit.
    const int64_t now = now_();
    desk.Seats[Desk::Other(asker)].Clock.Stop(now);
    desk.Seats[asker].Clock.Start(now);
    desk.Judge.Undo();
  }
  news_.ToAll(desk, "Game.OnUndo", Json{{"side", asker}});
  // The turn is the asker's again, so this drops a stone the robot had due.
  RobotNext(desk);
}

Reply Referee::RequestDraw(Desk& desk, int side) {
  if (desk.State != GameState::Playing) return Reply::Fail("游戏未开始");
  if (desk.DrawAsker) return Reply::Fail("正在等待对方回应");
  desk.DrawAsker = side;
  const int other = Desk::Other(side);
  // The refusal goes through ConfirmDraw so that DrawAsker is cleared; left set, it would block
  // every later draw request in this game.
  if (desk.RobotSide() == other) ConfirmDraw(desk, other, false);  // the robot plays on
  else news_.ToSeat(desk, other, "Game.OnRequestDraw", Json::object());
  return Reply::Ok();
}

Reply Referee::ConfirmDraw(Desk& desk, int side, bool agree) {
  const int asker = Desk::Other(side);
  if (desk.State != GameState::Playing || desk.DrawAsker != asker) return Reply::Fail("没有和棋请求");
  desk.DrawAsker.reset();
  if (agree) Finish(desk, GameResult::Draw, -1);
  else news_.ToSeat(desk, asker, "Game.OnRejectDraw", Json::object());
  return Reply::Ok();
}

Reply Referee::GiveUp(Desk& desk, int side) {
  if (desk.State != GameState::Playing) return Reply::Fail("游戏未开始");
  Finish(desk, GameResult::GiveUp, Desk::Other(side));
  return Reply::Ok();
}

// Callers make sure a game is running, as a second call would settle the coins again. The seats
// must still hold both players, because Settle finds the accounts by PlayerId, and Result and
// Winner are set before StoreRecord copies them from the desk.
void Referee::Finish(Desk& desk, GameResult result, int winner) {
  const int64_t now = now_();
  // Stop does nothing on a stopped clock, so both can be stopped whoever is to move.
  for (Seat& seat : desk.Seats) seat.Clock.Stop(now);
  desk.State = GameState::End;
  desk.Result = result;
  desk.Winner = winner;
  desk.UndoAsker.reset();
  desk.DrawAsker.reset();
  const std::array<int, 2> scores = Settle(desk, result, winner);
  if (options_.Log)
    options_.Log("desk " + std::to_string(desk.Id) + ": game " + std::to_string(desk.RecordId) + " ends, " +
                 Name(result) + ", winner side " + std::to_string(winner));
  StoreRecord(desk);
  news_.ToAll(desk, "Game.OnFinish",
              Json{{"result", static_cast<int>(result)}, {"winner", winner}, {"scoreChange", scores}});
  // The robot is ready for the next game at once.
  if (const int robot = desk.RobotSide(); robot >= 0) {
    desk.Seats[robot].Ready = true;
    news_.ToSeat(desk, Desk::Other(robot), "Desk.OnPlayerChangeReady", Json{{"ready", true}});
    // Starts the wait after which Seating::KickIdle takes him off the desk if he does not get
    // ready.
    desk.Seats[Desk::Other(robot)].WaitingSince = now;
  }
}

std::array<int, 2> Referee::Settle(const Desk& desk, GameResult result, int winner) {
  std::array<int, 2> scores{};
  // Friend games and games without a winner change neither scores nor coins.
  if (result == GameResult::Draw || winner < 0 || desk.Mode == OnlineGameMode::Friend) return scores;
  const bool ranked = desk.Mode == OnlineGameMode::Rank;
  const int step = ranked ? RankStep : NormalStep;
  for (int side = 0; side < 2; ++side) {
    Account* player = accounts_.Find(desk.Seats[side].PlayerId);
    if (!player) continue;
    const bool won = side == winner;
    int& score = ranked ? player->RScore : player->NScore;
    const int before = score;
    score = std::max(0, score + (won ? step : -step));
    // The change really applied, not the step: a loser with 8 ranked points drops to 0 and gets
    // -8, not -20.
    scores[side] = score - before;
    if (!player->Robot)
      player->Coin = std::max<int64_t>(0, player->Coin + (won ? desk.Option.Stake : -desk.Option.Stake));
  }
  return scores;
}

void Referee::StoreRecord(const Desk& desk) {
  Record record;
  record.Id = desk.RecordId;
  record.Mode = desk.Mode;
  record.Players = {desk.Seats[0].PlayerId, desk.Seats[1].PlayerId};
  record.Result = desk.Result;
  record.Winner = desk.Winner;
  record.Moves = desk.Judge.Moves();
  record.FinishTime = UnixSeconds();
  records_.Store(std::move(record));
}

void Referee::Tick(Desk& desk) {
  if (desk.State != GameState::Playing) return;
  const int64_t now = now_();
  const int side = desk.Judge.ToMove();
  // Checked before the robot's stone, so a robot past its limit loses even when a stone is due.
  if (desk.Seats[side].Clock.TimedOut(now, options_.GraceMs)) {
    Finish(desk, GameResult::Timeout, Desk::Other(side));
    return;
  }
  if (desk.RobotSide() == side && desk.RobotDue != 0 && now >= desk.RobotDue) {
    // Cleared before Move, which plans a new stone through RobotNext only if the game goes on.
    desk.RobotDue = 0;
    Move(desk, side, desk.Judge.Propose(options_.RobotDepth));
  }
}

void Referee::RobotNext(Desk& desk) {
  const int robot = desk.RobotSide();
  const bool due = robot >= 0 && robot == desk.Judge.ToMove();
  // The floor of 1 keeps a due time of 0 from reading as none.
  desk.RobotDue = due ? std::max<int64_t>(1, now_() + options_.RobotThinkMs) : 0;  // 0 means none due
}

}  // namespace Gomoku::StandIn
