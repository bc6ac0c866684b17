#pragma once
// The whole state of the stand-in server and the links between its parts:
// players and their connections, desks, records and the rules that change
// them. Everything here runs under the server's one lock.
#include <functional>
#include <map>
#include <string>

#include "tests/support/standin/Accounts.h"
#include "tests/support/standin/Chats.h"
#include "tests/support/standin/DeskNews.h"
#include "tests/support/standin/Lobby.h"
#include "tests/support/standin/Outbox.h"
#include "tests/support/standin/Profiles.h"
#include "tests/support/standin/Records.h"
#include "tests/support/standin/Referee.h"
#include "tests/support/standin/Seating.h"
#include "tests/support/standin/ServerOptions.h"

namespace Gomoku::StandIn {

class World {
 public:
  using SendText = std::function<void(int conn, std::string text)>;
  using CloseConn = std::function<void(int conn)>;

  World(ServerOptions options, SendText send, CloseConn close);

  // The player logged in on a connection; none before his log-in.
  Account* PlayerOf(int conn);
  // The connection now carries this player; an older one of his is ended.
  void Bind(int conn, Account& player);
  // The connection has ended.
  void Unbind(int conn);
  void Tick();
  // The log-in reply, with the running desk to resume when there is one.
  Json LoginReply(Account& player);

  ServerOptions options;
  Clock now;
  Accounts accounts;
  Records records;
  Lobby lobby;
  Outbox outbox;
  DeskNews news;
  Referee referee;
  Seating seating;
  Chats chats;
  Profiles profiles;

 private:
  SendText send_;
  CloseConn close_;
  std::map<int, int> sessions_;  // connection -> player id
};

}  // namespace Gomoku::StandIn
