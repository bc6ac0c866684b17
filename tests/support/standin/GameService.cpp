/*
 * Builds each game action from wrappers: Seated turns the caller into a desk and a side, and the
 * inner action reads its parameters and calls the referee. Answer makes the inner action for the
 * two confirmations, which differ only in the referee method they call. The closures hold
 * references to the World and its referee, so both must outlive the handlers.
 */
#include "tests/support/standin/GameService.h"

namespace Gomoku::StandIn {
namespace {

using SeatAction = std::function<Reply(Desk&, int side, const Json& param)>;

// A handler for the seated player only.
Dispatcher::Handler Seated(World& world, SeatAction action) {
  return [&world, action = std::move(action)](Call& call) {
    // The seat is looked up again on every call, so a player who has changed desks acts at his
    // present one.
    SeatRef seat = world.seating.SeatOf(*call.Me);
    if (!seat.desk) return Reply::Fail("不在座位上");
    return action(*seat.desk, seat.side, call.Param);
  };
}

// A yes-or-no answer to the opponent's question.
SeatAction Answer(Reply (Referee::*confirm)(Desk&, int, bool), Referee& referee) {
  return [confirm, &referee](Desk& desk, int side, const Json& param) {
    const auto agree = BoolOf(param, "agree");
    return agree ? (referee.*confirm)(desk, side, *agree) : Reply::Fail("参数错误");
  };
}

}  // namespace

void GameService::Register(Dispatcher& dispatcher, World& world) {
  Referee& referee = world.referee;
  dispatcher.Add("Game.AddMove", Seated(world, [&referee](Desk& desk, int side, const Json& param) {
                   const auto mv = IntOf(param, "mv");
                   // The bound keeps the cast to int exact. 0xFFFF is the largest two-byte code,
                   // one byte each for x and y as MoveJudge::Play splits it; a code that passes
                   // here may still lie off the board.
                   if (!mv || *mv < 0 || *mv > 0xFFFF) return Reply::Fail("参数错误");
                   return referee.Move(desk, side, static_cast<int>(*mv));
                 }));
  dispatcher.Add("Game.RequestUndo", Seated(world, [&referee](Desk& desk, int side, const Json&) {
                   return referee.RequestUndo(desk, side);
                 }));
  dispatcher.Add("Game.ConfirmUndo", Seated(world, Answer(&Referee::ConfirmUndo, referee)));
  dispatcher.Add("Game.RequestDraw", Seated(world, [&referee](Desk& desk, int side, const Json&) {
                   return referee.RequestDraw(desk, side);
                 }));
  dispatcher.Add("Game.ConfirmDraw", Seated(world, Answer(&Referee::ConfirmDraw, referee)));
  dispatcher.Add("Game.GiveUp", Seated(world, [&referee](Desk& desk, int side, const Json&) {
                   return referee.GiveUp(desk, side);
                 }));
}

}  // namespace Gomoku::StandIn
