/*
 * Binds the "Desk." actions to the shared World. Each lambda reads its parameters from the call,
 * refuses when a required one is missing, and hands the rest to the seating, the lobby or one of
 * the two chat helpers. The helpers find the caller's desk themselves, from his seat or from his
 * WatchId, and send the news to the people there. The lambdas keep references to the World and its
 * seating, so both must outlive the registered handlers. They use call.Me without a check, because
 * Add marks these actions as needing a log-in.
 */
#include "tests/support/standin/DeskService.h"

#include "engine/Utf8.h"

namespace Gomoku::StandIn {
namespace {

const char* const BadParam = "参数错误";

Reply PresetChat(World& world, Account& me, int64_t id) {
  SeatRef seat = world.seating.SeatOf(me);
  if (!seat.desk) return Reply::Fail("不在座位上");
  // Checked on the 64-bit value before it is sent on: with 14 presets, id 13 passes and 14 is
  // refused.
  if (id < 0 || id >= DeskService::ChatPresets) return Reply::Fail(BadParam);
  const Json param{{"id", id}, {"uid", me.Id}};
  world.news.ToPlayers(*seat.desk, "Desk.OnChatMsgPreset", param);
  world.news.ToWatchers(*seat.desk, "Desk.OnWatchMsg", param);
  return Reply::Ok();
}

Reply WatchChat(World& world, Account& me, const std::string& msg) {
  Desk* desk = world.lobby.Find(me.WatchId);
  if (!desk) return Reply::Fail("没有在观战");
  // The limit counts UTF-16 units, not bytes: 100 common Chinese characters take 300 bytes in
  // UTF-8 and still pass.
  if (msg.empty() || Engine::Utf8::Utf16Length(msg) > DeskService::WatchChatLimit) return Reply::Fail(BadParam);
  const Json user{{"id", me.Id}, {"avatar", me.Avatar}, {"name", me.Name}};
  world.news.ToWatchers(*desk, "Desk.OnWatchChatMsg", Json{{"user", user}, {"msg", msg}});
  return Reply::Ok();
}

}  // namespace

void DeskService::Register(Dispatcher& dispatcher, World& world) {
  Seating& seats = world.seating;
  dispatcher.Add("Desk.Join", [&seats](Call& call) {
    const auto mode = IntOf(call.Param, "mode");
    return mode ? seats.Join(*call.Me, static_cast<int>(*mode)) : Reply::Fail(BadParam);
  });
  dispatcher.Add("Desk.ChangeDesk", [&seats](Call& call) { return seats.ChangeDesk(*call.Me); });
  dispatcher.Add("Desk.Leave", [&seats](Call& call) { return seats.Leave(*call.Me); });
  dispatcher.Add("Desk.ChangeReady", [&seats](Call& call) {
    const auto ready = BoolOf(call.Param, "ready");
    return ready ? seats.SetReady(*call.Me, *ready) : Reply::Fail(BadParam);
  });
  dispatcher.Add("Desk.Resume", [&seats](Call& call) { return seats.Resume(*call.Me); });
  dispatcher.Add("Desk.JoinDesk", [&seats](Call& call) {
    const auto id = IntOf(call.Param, "id");
    return id ? seats.JoinInvited(*call.Me, static_cast<int>(*id)) : Reply::Fail(BadParam);
  });
  dispatcher.Add("Desk.GetPlayerCount", [&world](Call&) { return Reply::Ok(world.lobby.PlayerCount()); });
  dispatcher.Add("Desk.GetList", [&world](Call& call) {
    // A missing mode becomes 0, which WatchList takes as no filter, so this call has no parameter
    // error.
    return Reply::Ok(world.lobby.WatchList(static_cast<int>(IntOf(call.Param, "mode").value_or(0)), world.news));
  });
  dispatcher.Add("Desk.EnterWatch", [&seats](Call& call) {
    const auto id = IntOf(call.Param, "deskid");
    return id ? seats.Watch(*call.Me, static_cast<int>(*id)) : Reply::Fail(BadParam);
  });
  dispatcher.Add("Desk.LeaveWatch", [&seats](Call& call) {
    return call.Me->WatchId == 0 ? Reply::Fail("没有在观战") : seats.Unwatch(*call.Me);
  });
  dispatcher.Add("Desk.SendChatPreset", [&world](Call& call) {
    const auto id = IntOf(call.Param, "id");
    return id ? PresetChat(world, *call.Me, *id) : Reply::Fail(BadParam);
  });
  dispatcher.Add("Desk.SendWatchChat", [&world](Call& call) {
    const auto msg = TextOf(call.Param, "msg");
    return msg ? WatchChat(world, *call.Me, *msg) : Reply::Fail(BadParam);
  });
}

}  // namespace Gomoku::StandIn
