/*
 * Registers the "User" actions, most of which read their parameters with IntOf and TextOf, so a
 * missing or wrongly typed member counts as absent. Log-in and reconnection go through AddOpen and
 * bind the connection to an account before they build the reply. The coin and endgame actions go
 * through Add and use call.Me without a null check, so a player must be set before they run.
 */
#include "tests/support/standin/UserService.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Gomoku::StandIn {
namespace {

// What one counted coin event is worth on the server.
constexpr std::array<std::pair<const char*, int>, 7> CoinEvents = {{{"win", 100},
                                                                      {"undo", -600},
                                                                      {"hint", -200},
                                                                      {"unlock", -4000},
                                                                      {"AD", 5000},
                                                                      {"AD_Store", 2500},
                                                                      {"AD_Local", 600}}};
// Bounds the effect of one report: 1000 events of 5000 coins add at most 5000000.
constexpr int64_t MaxEventsPerReport = 1000;
// The largest change one User.ChangeCoin call makes, up or down.
constexpr int64_t MaxCoinChange = 1000000;

// Bind runs before LoginReply, so the reply is built after the seating has heard of the
// connection.
Reply GuestLogIn(World& world, Call& call) {
  const auto udid = TextOf(call.Param, "udid");
  if (!udid || udid->empty()) return Reply::Fail("缺少设备号");
  Account& player = world.accounts.LogIn(*udid);
  world.Bind(call.Conn, player);
  if (world.options.Log) world.options.Log("guest " + std::to_string(player.Id) + " logged in");
  return Reply::Ok(world.LoginReply(player));
}

}  // namespace

void UserService::Register(Dispatcher& dispatcher, World& world) {
  dispatcher.AddOpen("User.Login", [&world](Call& call) { return GuestLogIn(world, call); });
  dispatcher.AddOpen("User.Online", [&world](Call& call) {
    // With the option off the action still succeeds, but the connection stays without a player.
    return world.options.GuestOnOnline ? GuestLogIn(world, call) : Reply::Ok();
  });
  dispatcher.AddOpen("User.Reconnect", [&world](Call& call) {
    const auto id = IntOf(call.Param, "id");
    const auto token = TextOf(call.Param, "token");
    // A missing id or token fails with the same message as a pair that matches no account.
    Account* player = id && token ? world.accounts.ByToken(static_cast<int>(*id), *token) : nullptr;
    if (!player) return Reply::Fail("登录已失效");
    world.Bind(call.Conn, *player);
    if (world.options.Log) world.options.Log("player " + std::to_string(player->Id) + " reconnected");
    return Reply::Ok(world.LoginReply(*player));
  });
  dispatcher.Add("User.AsyncCoin", [](Call& call) {
    // Events apply in table order and the balance is held at zero after each one, not after the
    // sum. From 100 coins, one win gives 200, one undo gives 0 and one AD gives 5000, where a
    // plain sum would give 4600. Negative counts are read as 0.
    for (const auto& [key, worth] : CoinEvents) {
      const int64_t count = std::clamp<int64_t>(IntOf(call.Param, key).value_or(0), 0, MaxEventsPerReport);
      call.Me->Coin = std::max<int64_t>(0, call.Me->Coin + count * worth);
    }
    return Reply::Ok(Json{{"coin", call.Me->Coin}});
  });
  dispatcher.Add("User.ChangeCoin", [](Call& call) {
    // Despite its name, delay is a signed number of coins: -300 on a balance of 200 leaves 0.
    const int64_t delay = std::clamp<int64_t>(IntOf(call.Param, "delay").value_or(0), -MaxCoinChange, MaxCoinChange);
    call.Me->Coin = std::max<int64_t>(0, call.Me->Coin + delay);
    return Reply::Ok(Json{{"coin", call.Me->Coin}});
  });
  dispatcher.Add("User.UploadEndGame", [](Call& call) {
    // Anything but an object leaves the stored progress as it was, and the call still succeeds.
    if (call.Param.contains("info") && call.Param["info"].is_object()) call.Me->EndGame = call.Param["info"];
    return Reply::Ok();
  });
  dispatcher.Add("User.ClearRewardCoin", [](Call&) { return Reply::Ok(); });
}

}  // namespace Gomoku::StandIn
