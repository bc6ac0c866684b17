#pragma once
// What a desk tells the people around it: the desk objects the client
// builds its desk records from, and the fan-out of its calls to the seated
// players and to the spectators, who read some calls in a form of their own.
#include <string>

#include "tests/support/standin/Accounts.h"
#include "tests/support/standin/Desk.h"
#include "tests/support/standin/Outbox.h"
#include "tests/support/standin/ServerOptions.h"

namespace Gomoku::StandIn {

class DeskNews {
 public:
  DeskNews(Accounts& accounts, Outbox& outbox, Clock now) : accounts_(accounts), outbox_(outbox), now_(std::move(now)) {}

  // The seat as a desk-player object; null for an empty seat.
  Json SeatJson(const Desk& desk, int side) const;
  // The desk as the player of viewerSide sees it; a spectator (-1) has
  // side 1 as his own, at the bottom of his screen.
  Json DeskJson(const Desk& desk, int viewerSide) const;
  // A row of the watch list.
  Json WatchItem(const Desk& desk) const;

  void ToSeat(const Desk& desk, int side, const std::string& action, const Json& param);
  void ToPlayers(const Desk& desk, const std::string& action, const Json& param);
  void ToWatchers(const Desk& desk, const std::string& action, const Json& param);
  // Players and spectators alike.
  void ToAll(const Desk& desk, const std::string& action, const Json& param);
  void WatcherCount(const Desk& desk);

 private:
  Accounts& accounts_;
  Outbox& outbox_;
  Clock now_;
};

}  // namespace Gomoku::StandIn
