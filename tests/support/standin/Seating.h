#pragma once
// Who sits where: joining a room (a waiting desk or a new one), friend
// desks by invitation, leaving and changing desk, ready marks, robots for
// lone players, kick-out of a player who does not get ready, spectators,
// and presence as connections come and go. Seat actions come only from the
// player seated there.
#include "tests/support/standin/Accounts.h"
#include "tests/support/standin/DeskNews.h"
#include "tests/support/standin/Lobby.h"
#include "tests/support/standin/Outbox.h"
#include "tests/support/standin/Referee.h"
#include "tests/support/standin/Reply.h"
#include "tests/support/standin/ServerOptions.h"

namespace Gomoku::StandIn {

// A player's seat: his desk and side.
struct SeatRef {
  Desk* desk = nullptr;
  int side = -1;
};

class Seating {
 public:
  Seating(Accounts& accounts, Lobby& lobby, DeskNews& news, Outbox& outbox, Referee& referee,
          const ServerOptions& options, Clock now)
      : accounts_(accounts), lobby_(lobby), news_(news), outbox_(outbox), referee_(referee), options_(options),
        now_(std::move(now)) {}

  // The desk and side of a seated player; none when he sits nowhere.
  SeatRef SeatOf(const Account& player);

  Reply Join(Account& player, int mode, int except = 0);
  Reply ChangeDesk(Account& player);
  Reply Leave(Account& player);
  Reply SetReady(Account& player, bool ready);
  Reply Resume(Account& player);

  Reply Invite(Account& player, int friendId);
  Reply JoinInvited(Account& player, int deskId);
  Reply RefuseInvite(Account& player, int inviterId, int deskId);

  Reply Watch(Account& player, int deskId);
  Reply Unwatch(Account& player);

  void Connected(Account& player);
  void Disconnected(Account& player);
  // Robots for lone players, the kick-out of players who never get ready,
  // and the seats of players gone offline once their game has ended.
  void Tick(Desk& desk);

 private:
  // The first two tell whether they acted; the desk may be gone after any.
  bool FreeOffline(Desk& desk);
  bool SeatRobot(Desk& desk);
  void KickIdle(Desk& desk);
  void Sit(Desk& desk, int side, Account& player);
  void Unseat(Desk& desk, int side);
  void Presence(Desk& desk, int side, bool online);
  void MaybeStart(Desk& desk);

  Accounts& accounts_;
  Lobby& lobby_;
  DeskNews& news_;
  Outbox& outbox_;
  Referee& referee_;
  const ServerOptions& options_;
  Clock now_;
};

}  // namespace Gomoku::StandIn
