/*
 * Ties connections to players and passes time and connection changes on to the desks. The session
 * map and each account's Conn describe the same link from two sides, so Bind and Unbind change
 * them together; Conn 0 means offline.
 */
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

// Members are built in the order of the header: options comes first because the others read it,
// and send is copied into the outbox before it is moved.
World::World(ServerOptions opts, SendText send, CloseConn close)
    : options(std::move(opts)),
      now(options.Now ? options.Now : SteadyClock()),
      accounts(options.StartCoins),
      lobby(options.Seed),
      outbox(accounts, send),
      news(accounts, outbox, now),
      referee(accounts, records, news, options, now),
      seating(accounts, lobby, news, outbox, referee, options, now),
      profiles(accounts, records),
      send_(std::move(send)),
      close_(std::move(close)) {}

Account* World::PlayerOf(int conn) {
  auto it = sessions_.find(conn);
  return it == sessions_.end() ? nullptr : accounts.Find(it->second);
}

void World::Bind(int conn, Account& player) {
  if (player.Conn != 0 && player.Conn != conn) {
    // The old session goes first, so a later Unbind of that connection finds no player and does
    // not mark him offline.
    sessions_.erase(player.Conn);
    send_(player.Conn, KillText("账号在别处登录"));
    close_(player.Conn);
  }
  // A connection that switches accounts takes its former player offline before it carries the new
  // one.
  if (Account* before = PlayerOf(conn); before && before != &player) Unbind(conn);
  sessions_[conn] = player.Id;
  player.Conn = conn;
  seating.Connected(player);
}

void World::Unbind(int conn) {
  Account* player = PlayerOf(conn);
  sessions_.erase(conn);
  if (!player || player->Conn != conn) return;
  player->Conn = 0;
  if (options.Log) options.Log("player " + std::to_string(player->Id) + " went offline");
  seating.Disconnected(*player);
}

void World::Tick() {
  // The referee finishes with all desks before the seating looks at any.
  lobby.ForEach([this](Desk& desk) { referee.Tick(desk); });
  lobby.ForEach([this](Desk& desk) { seating.Tick(desk); });
}

Json World::LoginReply(Account& player) {
  Json reply = player.LoginJson();
  if (SeatRef seat = seating.SeatOf(player); seat.desk && seat.desk->State == GameState::Playing)
    reply["desk"] = news.DeskJson(*seat.desk, seat.side);
  return reply;
}

}  // namespace Gomoku::StandIn
