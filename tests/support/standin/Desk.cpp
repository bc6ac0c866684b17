/*
 * Answers who sits where by the sign of the seat's player id: above 0 a person, below 0 a robot, 0
 * nobody.
 */
#include "tests/support/standin/Desk.h"

namespace Gomoku::StandIn {

// Option is declared before Seats and so is ready when both seats' clocks are built from it.
Desk::Desk(int id, OnlineGameMode mode, uint64_t seed)
    : Id(id), Mode(mode), Option(TimeOption::presets().at(mode)), Seats{Seat(Option), Seat(Option)}, Judge(seed) {}

int Desk::SideOf(int playerId) const {
  for (int side = 0; side < 2; ++side)
    if (playerId != 0 && Seats[side].PlayerId == playerId) return side;
  return -1;
}

int Desk::FreeSide() const {
  for (int side = 0; side < 2; ++side)
    if (Seats[side].Empty()) return side;
  return -1;
}

int Desk::Persons() const {
  int n = 0;
  for (const Seat& seat : Seats) n += seat.PlayerId > 0;
  return n;
}

int Desk::RobotSide() const {
  for (int side = 0; side < 2; ++side)
    if (Seats[side].PlayerId < 0) return side;
  return -1;
}

}  // namespace Gomoku::StandIn
