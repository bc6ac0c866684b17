/*
 * Moves players on and off desks and keeps the seat, the player's DeskId and the desk's timers in
 * step. Joining, inviting and accepting all end in Sit, and a player goes through Unseat, which
 * may remove the desk. When both seats are ready, MaybeStart hands the desk to the referee;
 * leaving during a game calls the referee's Finish first. Tick works only between games and uses
 * AloneSince for the robot's arrival and WaitingSince for the kick-out.
 */
#include "tests/support/standin/Seating.h"

namespace Gomoku::StandIn {

// The desk must list the player as well, so a DeskId of a removed desk or a lost seat gives an
// empty SeatRef.
SeatRef Seating::SeatOf(const Account& player) {
  Desk* desk = lobby_.Find(player.DeskId);
  const int side = desk ? desk->SideOf(player.Id) : -1;
  return side < 0 ? SeatRef{} : SeatRef{desk, side};
}

Reply Seating::Join(Account& player, int mode, int except) {
  const auto room = ToOnlineGameMode(mode);
  if (!room || *room == OnlineGameMode::Friend) return Reply::Fail("没有这个房间");
  const TimeOption& option = TimeOption::presets().at(*room);
  if (static_cast<float>(player.Coin) < option.MinLimit) return Reply::Fail("金币不足");
  if (static_cast<float>(player.Coin) > option.MaxLimit) return Reply::Fail("金币超过房间上限");
  // The room and coin checks come first, so a refused player keeps the seat he has.
  if (SeatRef seat = SeatOf(player); seat.desk) {
    if (seat.desk->State == GameState::Playing) return Reply::Fail("正在游戏中");
    Leave(player);
  }
  Unwatch(player);
  // Looked up only after Leave and Unwatch, as either may remove a desk.
  Desk* desk = lobby_.Waiting(*room, except);
  if (!desk) desk = &lobby_.Open(*room);
  const int side = desk->FreeSide();
  Sit(*desk, side, player);
  return Reply::Ok(news_.DeskJson(*desk, side));
}

Reply Seating::ChangeDesk(Account& player) {
  SeatRef seat = SeatOf(player);
  if (!seat.desk) return Reply::Fail("不在座位上");
  if (seat.desk->State == GameState::Playing) return Reply::Fail("正在游戏中");
  // Mode and id are copied before Leave, which may remove the desk. The id is passed on so that
  // Join does not pick the same desk again.
  const int mode = static_cast<int>(seat.desk->Mode);
  const int old = seat.desk->Id;
  Leave(player);
  return Join(player, mode, old);
}

Reply Seating::Leave(Account& player) {
  SeatRef seat = SeatOf(player);
  // Cleared after SeatOf has used it, and also when no seat is found, which wipes an outdated id.
  player.DeskId = 0;
  if (!seat.desk) return Reply::Ok();
  // The game ends before the seat is emptied, since the referee settles the leaver's loss by the
  // PlayerId in the seat.
  if (seat.desk->State == GameState::Playing) referee_.Finish(*seat.desk, GameResult::Leave, Desk::Other(seat.side));
  Unseat(*seat.desk, seat.side);
  return Reply::Ok();
}

Reply Seating::SetReady(Account& player, bool ready) {
  SeatRef seat = SeatOf(player);
  if (!seat.desk) return Reply::Fail("不在座位上");
  Desk& desk = *seat.desk;
  if (desk.State == GameState::Playing) return Reply::Fail("正在游戏中");
  // The coins must cover the ticket taken at the start and the stake of a loss: ticket 100 and
  // stake 500 need 600. Taking the ready mark back needs no coins.
  if (ready && player.Coin < desk.Option.Ticket + desk.Option.Stake) return Reply::Fail("金币不足");
  Seat& mine = desk.Seats[seat.side];
  Seat& theirs = desk.Seats[Desk::Other(seat.side)];
  mine.Ready = ready;
  if (ready) mine.WaitingSince = 0;
  // Getting ready starts the opponent's kick-out wait if he is not ready; taking it back ends that
  // wait.
  if (!theirs.Empty() && !theirs.Ready) theirs.WaitingSince = ready ? now_() : 0;
  news_.ToSeat(desk, Desk::Other(seat.side), "Desk.OnPlayerChangeReady", Json{{"ready", ready}});
  news_.ToWatchers(desk, "Desk.OnPlayerChangeReadey", Json{{"ready", ready}, {"side", seat.side}});
  MaybeStart(desk);
  return Reply::Ok();
}

Reply Seating::Resume(Account& player) {
  SeatRef seat = SeatOf(player);
  if (!seat.desk || seat.desk->State != GameState::Playing) return Reply::Fail("没有进行中的游戏");
  Connected(player);
  return Reply::Ok(news_.DeskJson(*seat.desk, seat.side));
}

Reply Seating::Invite(Account& player, int friendId) {
  Account* invitee = accounts_.Find(friendId);
  if (!invitee || invitee->Robot || invitee->Id == player.Id) return Reply::Fail("没有这个玩家");
  if (invitee->Conn == 0) return Reply::Fail("对方不在线");
  if (SeatRef seat = SeatOf(player); seat.desk) {
    if (seat.desk->State == GameState::Playing) return Reply::Fail("正在游戏中");
    Leave(player);
  }
  Unwatch(player);
  Desk& desk = lobby_.Open(OnlineGameMode::Friend);
  // The one id that JoinInvited accepts for this desk.
  desk.Invited = invitee->Id;
  Sit(desk, 0, player);
  outbox_.Push(invitee->Id, "Friend.OnInviteBattle",
               Json{{"friend", player.Friends.contains(invitee->Id)}, {"user", player.PlayerJson()}, {"desk", desk.Id}});
  return Reply::Ok(news_.DeskJson(desk, 0));
}

// The desk's Invited mark must still name this player; RefuseInvite clears it, so a refused
// invitation cannot be taken up later.
Reply Seating::JoinInvited(Account& player, int deskId) {
  Desk* desk = lobby_.Find(deskId);
  if (!desk || desk->Mode != OnlineGameMode::Friend || desk->Invited != player.Id) return Reply::Fail("邀请已失效");
  if (desk->FreeSide() < 0 || desk->State == GameState::Playing) return Reply::Fail("座位已满");
  if (SeatRef seat = SeatOf(player); seat.desk) {
    if (seat.desk->State == GameState::Playing) return Reply::Fail("正在游戏中");
    Leave(player);
  }
  Unwatch(player);
  const int side = desk->FreeSide();
  Sit(*desk, side, player);
  return Reply::Ok(news_.DeskJson(*desk, side));
}

Reply Seating::RefuseInvite(Account& player, int inviterId, int deskId) {
  Desk* desk = lobby_.Find(deskId);
  // An outdated refusal is answered with success and changes nothing.
  if (!desk || desk->Invited != player.Id || desk->SideOf(inviterId) < 0) return Reply::Ok();
  desk->Invited = 0;
  outbox_.Push(inviterId, "Friend.OnInviteBattleRefuse", Json{{"desk", deskId}});
  return Reply::Ok();
}

Reply Seating::Watch(Account& player, int deskId) {
  Desk* desk = lobby_.Find(deskId);
  if (!desk || desk->Persons() == 0) return Reply::Fail("这桌已经结束");
  if (desk->SideOf(player.Id) >= 0) return Reply::Fail("你在这桌游戏中");
  // A player watches one desk at a time. The new desk outlives this call even if he already
  // watches it, because Unwatch removes only a desk with no person seated.
  Unwatch(player);
  desk->Watchers.insert(player.Id);
  player.WatchId = desk->Id;
  news_.WatcherCount(*desk);
  return Reply::Ok(news_.DeskJson(*desk, -1));
}

Reply Seating::Unwatch(Account& player) {
  Desk* desk = lobby_.Find(player.WatchId);
  player.WatchId = 0;
  if (!desk) return Reply::Ok();
  desk->Watchers.erase(player.Id);
  news_.WatcherCount(*desk);
  // Unseat keeps a deserted desk while it has spectators, so the last of them removes it here.
  if (desk->Persons() == 0 && desk->Watchers.empty()) lobby_.Remove(desk->Id);
  return Reply::Ok();
}

void Seating::Connected(Account& player) {
  // Acts only on a seat marked offline, so a repeated call sends no second notice.
  if (SeatRef seat = SeatOf(player); seat.desk && !seat.desk->Seats[seat.side].Online) Presence(*seat.desk, seat.side, true);
}

void Seating::Disconnected(Account& player) {
  Unwatch(player);
  SeatRef seat = SeatOf(player);
  if (!seat.desk) return;
  // A running game waits for him (his clock runs on); a waiting desk lets him go.
  if (seat.desk->State == GameState::Playing) Presence(*seat.desk, seat.side, false);
  else Leave(player);
}

void Seating::Tick(Desk& desk) {
  // Each step may remove the desk; one step a look.
  if (desk.State == GameState::Playing) return;
  if (!FreeOffline(desk) && !SeatRobot(desk)) KickIdle(desk);
}

// Frees the seat that Disconnected kept for a running game. It returns after the first one,
// because Leave may have removed the desk being looped over.
bool Seating::FreeOffline(Desk& desk) {
  for (const Seat& seat : desk.Seats) {
    if (seat.PlayerId <= 0 || seat.Online) continue;
    if (Account* player = accounts_.Find(seat.PlayerId)) Leave(*player);
    return true;
  }
  return false;
}

// With RobotWaitMs at 3000, a player alone since 10000 gets a robot at the first look from 13000
// on. The robot is ready at once, so the game starts here if the player already was.
bool Seating::SeatRobot(Desk& desk) {
  const int64_t now = now_();
  const int free = desk.FreeSide();
  if (desk.Mode == OnlineGameMode::Friend || desk.Persons() != 1 || free < 0 || desk.AloneSince == 0 ||
      now - desk.AloneSince < options_.RobotWaitMs)
    return false;
  Sit(desk, free, accounts_.NewRobot());
  desk.Seats[free].Ready = true;
  news_.ToSeat(desk, Desk::Other(free), "Desk.OnPlayerChangeReady", Json{{"ready", true}});
  if (Seat& other = desk.Seats[Desk::Other(free)]; !other.Ready) other.WaitingSince = now;
  MaybeStart(desk);
  return true;
}

// A seat is due only while its opponent is ready and it is not: with KickAfterMs at 30000, a wait
// begun at 5000 ends at 35000.
void Seating::KickIdle(Desk& desk) {
  const int64_t now = now_();
  for (int side = 0; side < 2; ++side) {
    Seat& seat = desk.Seats[side];
    if (seat.PlayerId <= 0 || seat.Ready || seat.WaitingSince == 0 || now - seat.WaitingSince < options_.KickAfterMs)
      continue;
    // The notice and the DeskId come before Unseat, which sets PlayerId to 0 and may remove the
    // desk.
    outbox_.Push(seat.PlayerId, "Desk.OnKickout", Json::object());
    if (Account* player = accounts_.Find(seat.PlayerId)) player->DeskId = 0;
    return Unseat(desk, side);
  }
}

// The side must be free, and the player must have left his old seat; callers see to both.
void Seating::Sit(Desk& desk, int side, Account& player) {
  Seat& seat = desk.Seats[side];
  seat.PlayerId = player.Id;
  seat.Ready = false;
  seat.Online = player.Online();
  // Sitting down opposite a ready player starts the kick-out wait at once.
  seat.WaitingSince = desk.Seats[Desk::Other(side)].Ready ? now_() : 0;
  seat.Clock.Reset();
  if (!player.Robot) player.DeskId = desk.Id;
  // Restarts the wait for a robot when one person sits alone, and ends it when the desk fills.
  desk.AloneSince = desk.Persons() == 1 && desk.RobotSide() < 0 && desk.FreeSide() >= 0 ? now_() : 0;
  const Json joined = news_.SeatJson(desk, side);
  news_.ToSeat(desk, Desk::Other(side), "Desk.OnPlayerJoin", Json{{"player", joined}});
  news_.ToWatchers(desk, "Desk.OnPlayerJoin", joined);
}

// Neither ends a game nor clears the player's DeskId; callers do both beforehand.
void Seating::Unseat(Desk& desk, int side) {
  Seat& seat = desk.Seats[side];
  seat.PlayerId = 0;
  seat.Ready = false;
  seat.WaitingSince = 0;
  seat.Clock.Reset();
  Seat& other = desk.Seats[Desk::Other(side)];
  // With no opponent left, the one who stays is no longer hurried to get ready.
  other.WaitingSince = 0;
  news_.ToSeat(desk, Desk::Other(side), "Desk.OnPlayerLeave", Json::object());
  news_.ToWatchers(desk, "Desk.OnPlayerLeave", Json{{"side", side}});
  if (desk.Persons() == 0) {
    // No one left to play: the robot goes too, and the desk with the last spectator.
    if (const int robot = desk.RobotSide(); robot >= 0) desk.Seats[robot].PlayerId = 0;
    // Returns at once, as the desk must not be touched after its removal.
    if (desk.Watchers.empty()) return lobby_.Remove(desk.Id);
  }
  desk.AloneSince = desk.Persons() == 1 && desk.RobotSide() < 0 ? now_() : 0;
}

void Seating::Presence(Desk& desk, int side, bool online) {
  desk.Seats[side].Online = online;
  news_.ToSeat(desk, Desk::Other(side), online ? "Desk.OnPlayerConnect" : "Desk.OnPlayerDisconnect", Json::object());
  news_.ToWatchers(desk, online ? "Desk.OnPlayerConnect" : "Desk.OnPlayerDisConnect", Json{{"side", side}});
}

// Does nothing until both seats are taken and ready, so it can follow any change of a ready mark.
void Seating::MaybeStart(Desk& desk) {
  if (desk.State == GameState::Playing) return;
  for (const Seat& seat : desk.Seats)
    if (seat.Empty() || !seat.Ready) return;
  referee_.Start(desk);
}

}  // namespace Gomoku::StandIn
