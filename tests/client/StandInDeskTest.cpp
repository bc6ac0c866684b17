// Around the game on the stand-in server: spectators with their fan-out and
// chat, preset chat, a dropped link and the resume of the running desk, the
// kick-out of a player who never gets ready, battle invitations, the lobby's
// counts and the record wall.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/client/StandInFixture.h"

namespace Gomoku::Test {
namespace {

constexpr int Normal0 = 1;  // ticket 100, stake 2000, 2100 to 30000 coins

class StandInDeskTest : public StandInTest {
 protected:
  StandIn::ServerOptions Options() override {
    // Starts from the base fixture's options and changes two: 20000 coins lie inside the Normal0
    // range of 2100 to 30000, and the kick-out comes after 30 simulated seconds.
    StandIn::ServerOptions options = StandInTest::Options();
    options.StartCoins = 20000;
    options.KickAfterMs = 30000;
    return options;
  }
  // Two peers at one Normal0 desk; started unless told not to. The first holds black.
  std::pair<std::unique_ptr<StandInPeer>, std::unique_ptr<StandInPeer>> Pair(bool start = true) {
    auto black = Peer("device-1");
    auto white = Peer("device-2");
    // Keeps black's join reply, taken before white sits down; tests use it for the desk's id.
    desk = black->Ask("Desk.Join", {{"mode", Normal0}}).result;
    EXPECT_TRUE(white->Ask("Desk.Join", {{"mode", Normal0}}).ok);
    if (start) {
      EXPECT_TRUE(black->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
      EXPECT_TRUE(white->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
      // The start is pushed apart from the ready replies, so it is waited for here. Callers can
      // then play at once and read the record id from black's last start message.
      black->Wait("Desk.OnStart");
    }
    return {std::move(black), std::move(white)};
  }
  // A failed ASSERT leaves only this helper, which is why it returns void; the calling test still
  // goes on.
  static void Play(StandInPeer& peer, int x, int y) {
    const auto reply = peer.Ask("Game.AddMove", {{"mv", Mv(x, y)}, {"result", 0}, {"v", 1}});
    ASSERT_TRUE(reply.ok) << reply.error;
  }
  PeerJson desk;
};

TEST_F(StandInDeskTest, ASpectatorJoinsMidGameSeesEveryStoneChatsAndSeesTheEnd) {
  auto [black, white] = Pair();
  Play(*black, 7, 7);
  Play(*white, 8, 8);

  // The lobby lists the live desk; entering it shows the stones so far.
  auto watcher = Peer("device-3");
  // The list's filter is one above the mode used to join: Normal0 desks are joined with 1 and
  // listed with 2.
  const auto list = watcher->Ask("Desk.GetList", {{"mode", Normal0 + 1}});
  ASSERT_EQ(list.result.size(), 1u);
  EXPECT_EQ(list.result[0]["steps"], 2);
  EXPECT_EQ(list.result[0]["players"].size(), 2u);
  EXPECT_TRUE(watcher->Ask("Desk.GetList", {{"mode", 1}}).result.empty());  // the ranked filter
  const auto entered = watcher->Ask("Desk.EnterWatch", {{"deskid", list.result[0]["id"]}});
  ASSERT_TRUE(entered.ok) << entered.error;
  // The reply is read by the client's own DeskInfo, so its form is tested along with its values.
  const DeskInfo seen(OriPlugin::Data::Json::JObject::Parse(entered.result.dump()));
  EXPECT_EQ(seen.state, GameState::Playing);
  EXPECT_EQ(*seen.moveList, (std::vector<int>{Mv(7, 7), Mv(8, 8)}));
  EXPECT_EQ(seen.myPlayer->Side, 1);  // side 1 at the spectator's bottom
  EXPECT_EQ(seen.oppPlayer->id, black->id);
  EXPECT_EQ(seen.watcher, 1);
  EXPECT_EQ(black->Wait("Desk.OnWatcherChange")["count"], 1);

  // Stones, preset chat and the spectators' chat fan out.
  Play(*black, 7, 8);
  EXPECT_EQ(watcher->Wait("Game.OnAddMove")["mv"], Mv(7, 8));
  EXPECT_TRUE(black->Ask("Desk.SendChatPreset", {{"id", 3}}).ok);
  EXPECT_EQ(white->Wait("Desk.OnChatMsgPreset"), PeerJson::parse(R"({"id": 3, "uid": )" + std::to_string(black->id) + "}"));
  // The same preset line reaches spectators under another name than the one the opponent gets.
  EXPECT_EQ(watcher->Wait("Desk.OnWatchMsg")["uid"], black->id);
  EXPECT_EQ(black->Ask("Desk.SendChatPreset", {{"id", 14}}).error, "参数错误");
  EXPECT_EQ(black->Ask("Desk.SendChatPreset", {{"id", -1}}).error, "参数错误");
  EXPECT_TRUE(watcher->Ask("Desk.SendWatchChat", {{"msg", "好棋 👍"}}).ok);
  const PeerJson chat = watcher->Wait("Desk.OnWatchChatMsg");
  EXPECT_EQ(chat["msg"], "好棋 👍");
  EXPECT_EQ(chat["user"]["id"], watcher->id);
  // Looked at after the spectator has received his own line, so the fan-out has begun by then; the
  // players get none of it.
  EXPECT_EQ(black->Count("Desk.OnWatchChatMsg"), 0u);
  EXPECT_TRUE(watcher->Ask("Desk.SendWatchChat", {{"msg", std::string(100, 'a')}}).ok);
  // An emoji counts for more than one: 99 letters and one emoji are 100 code points, yet 101
  // UTF-16 units, and are refused, while 100 plain letters pass.
  EXPECT_EQ(watcher->Ask("Desk.SendWatchChat", {{"msg", std::string(99, 'a') + "😀"}}).error, "参数错误");
  EXPECT_EQ(watcher->Ask("Desk.SendWatchChat", {{"msg", ""}}).error, "参数错误");
  EXPECT_EQ(black->Ask("Desk.SendWatchChat", {{"msg", "hi"}}).error, "没有在观战");

  // The end reaches the spectator; leaving counts him out.
  EXPECT_TRUE(white->Ask("Game.GiveUp").ok);
  // A game given up ends with 4. In the tests below a loss on time gives 3 and leaving the desk
  // gives 5.
  EXPECT_EQ(watcher->Wait("Game.OnFinish")["result"], 4);
  EXPECT_TRUE(watcher->Ask("Desk.LeaveWatch").ok);
  // The second change is meant; the first was his own arrival, with a count of 1.
  EXPECT_EQ(black->Wait("Desk.OnWatcherChange", 2)["count"], 0);
  EXPECT_EQ(watcher->Ask("Desk.LeaveWatch").error, "没有在观战");
}

// The record a spectator keeps while the game runs is his once the game is stored.
TEST_F(StandInDeskTest, ASpectatorCollectsTheGameHeWatchesBeforeItEnds) {
  auto [black, white] = Pair();
  auto watcher = Peer("device-3");
  const auto entered = watcher->Ask("Desk.EnterWatch", {{"deskid", desk["id"]}});
  ASSERT_TRUE(entered.ok) << entered.error;
  const int record = black->Last("Desk.OnStart")["recordID"];
  EXPECT_TRUE(watcher->Ask("Record.Collect", {{"id", record}}).ok);
  EXPECT_TRUE(watcher->Ask("Record.FetchCollectList").result.empty());  // not stored yet
  EXPECT_EQ(watcher->Ask("Record.Collect", {{"id", record + 1}}).error, "没有这个棋谱");  // no game has that id
  EXPECT_EQ(watcher->Ask("Record.Collect", {{"id", 0}}).error, "没有这个棋谱");
  Play(*black, 7, 7);
  EXPECT_TRUE(white->Ask("Game.GiveUp").ok);
  watcher->Wait("Game.OnFinish");
  // Asked only after the finish message, when the game has been stored and the earlier request
  // shows up in the list.
  const auto kept = watcher->Ask("Record.FetchCollectList").result;
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]["id"], record);
  EXPECT_EQ(kept[0]["moveList"], PeerJson::array({Mv(7, 7)}));
}

TEST_F(StandInDeskTest, ASpectatorOfAWaitingDeskSeesTheSeatsFillAndTheGameStart) {
  auto black = Peer("device-1");
  const auto joined = black->Ask("Desk.Join", {{"mode", Normal0}});
  auto watcher = Peer("device-3");
  const auto entered = watcher->Ask("Desk.EnterWatch", {{"deskid", joined.result["id"]}});
  ASSERT_TRUE(entered.ok) << entered.error;
  const DeskInfo seen(OriPlugin::Data::Json::JObject::Parse(entered.result.dump()));
  EXPECT_EQ(seen.state, GameState::Prepare);
  EXPECT_EQ(seen.myPlayer->Side, 1);  // the empty seat at his bottom
  EXPECT_EQ(seen.myPlayer->id, -1);
  EXPECT_EQ(seen.oppPlayer->id, black->id);
  // Before the start there is no move list at all, rather than an empty one.
  EXPECT_FALSE(seen.moveList);

  // The spectator reads the newcomer as the payload itself, and the ready mark with its side.
  auto white = Peer("device-2");
  ASSERT_TRUE(white->Ask("Desk.Join", {{"mode", Normal0}}).ok);
  // Spectators get the player's fields at the top level with the side among them, whereas a seated
  // player finds them under "player".
  const PeerJson newcomer = watcher->Wait("Desk.OnPlayerJoin");
  EXPECT_EQ(newcomer["id"], white->id);
  EXPECT_EQ(newcomer["side"], 1);
  ASSERT_TRUE(white->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  EXPECT_EQ(watcher->Wait("Desk.OnPlayerChangeReadey"), PeerJson::parse(R"({"ready": true, "side": 1})"));
  EXPECT_EQ(watcher->Ask("Desk.ChangeReady", {{"ready", true}}).error, "不在座位上");
  ASSERT_TRUE(black->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  const PeerJson start = watcher->Wait("Desk.OnStart");
  EXPECT_EQ(start["recordID"], black->Wait("Desk.OnStart")["recordID"]);
  // A dropped player is told to the spectator by side.
  int conn = 0;
  Server().Inspect([&](StandIn::World& world) { conn = world.accounts.Find(white->id)->Conn; });
  Server().Drop(conn);
  // The spectators' message is spelled with a capital C in "DisConnect", unlike the one the seated
  // players wait for. The two names must stay distinct.
  EXPECT_EQ(watcher->Wait("Desk.OnPlayerDisConnect")["side"], 1);
}

TEST_F(StandInDeskTest, ADroppedPlayerResumesTheRunningDeskWithItsStonesAndClocks) {
  StandInPeer& a = PlayerA();
  const auto joined = a.Ask("Desk.Join", {{"mode", Normal0}});
  // Gives the reply to the game screen, so that the later clicks and clock checks run on the
  // client's own board.
  OpenDesk(joined.result);
  auto b = Peer("device-b");
  ASSERT_TRUE(b->Ask("Desk.Join", {{"mode", Normal0}}).ok);
  ASSERT_TRUE(a.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  ASSERT_TRUE(b->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  StartAsScreen(a.Wait("Desk.OnStart"));
  Chess().OnBoardClick(7, 7, false);
  b->Wait("Game.OnAddMove");
  // White thinks for these 3 seconds, which come back after the resume as the opponent's used
  // time.
  Advance(3000);
  Play(*b, 8, 8);
  ASSERT_TRUE(PumpFrames([&] { return Chess().TotalMoves() == 2; }));
  // Read after the start, so the ticket is already paid and the check after the resume would show
  // a second charge.
  const int64_t coins = Account(a.id).Coin;

  // A's link goes down mid-game: B is told, A's clock runs on.
  int conn = 0;
  Server().Inspect([&](StandIn::World& world) { conn = world.accounts.Find(a.id)->Conn; });
  Server().Drop(conn);
  // Waits until the player's own side has noticed the cut, so that the reconnect below starts from
  // a closed link.
  ASSERT_TRUE(PumpFrames([&] { return !a.Link().IsConnected(); }));
  b->Wait("Desk.OnPlayerDisconnect");
  // Two stones lie, so it is the absent player's turn, and these 5 seconds are charged to his
  // step.
  Advance(5000);

  // Back with the token: the log-in names the desk, the resume gives it whole.
  const auto back = a.Reconnect();
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.result["desk"]["id"], joined.result["id"]);
  b->Wait("Desk.OnPlayerConnect");
  const auto resumed = a.Ask("Desk.Resume");
  ASSERT_TRUE(resumed.ok) << resumed.error;
  OpenDesk(resumed.result);
  EXPECT_EQ(screen.refreshes, 1);
  EXPECT_EQ(Chess().Pos->mvList, (std::vector<int>{Mv(7, 7), Mv(8, 8)}));
  EXPECT_EQ(Chess().NowSide(), 0);
  // The two clocks use different units: the step is in milliseconds, 5000 for the time away, and
  // the total in seconds, 3 for white's move.
  EXPECT_EQ(screen.desk->myPlayer->StepUsed, 5000);
  EXPECT_EQ(screen.desk->oppPlayer->TimeUsed, 3);
  EXPECT_TRUE(Chess().Players[0].Timer.IsRunning());
  EXPECT_EQ(Account(a.id).Coin, coins);  // no second ticket

  // Play goes on from the resumed board.
  Chess().OnBoardClick(7, 8, false);
  // White's second move message; the first was the stone at 7, 7 before the cut.
  EXPECT_EQ(b->Wait("Game.OnAddMove", 2)["mv"], Mv(7, 8));
  // A token that is not his is refused.
  StandInPeer impostor(Server().Url(), "device-x", [this] { return linkNow; });
  impostor.id = a.id;
  impostor.token = "not-the-token";
  EXPECT_EQ(impostor.Reconnect().error, "登录已失效");
}

TEST_F(StandInDeskTest, APlayerGoneOfflineLosesOnTimeAndHisSeatIsFreed) {
  auto [black, white] = Pair();
  int conn = 0;
  Server().Inspect([&](StandIn::World& world) { conn = world.accounts.Find(black->id)->Conn; });
  Server().Drop(conn);
  white->Wait("Desk.OnPlayerDisconnect");
  // No stone has been played, so it is black's turn and his time runs out while he is away.
  Advance(92000);
  EXPECT_EQ(white->Wait("Game.OnFinish")["result"], 3);
  white->Wait("Desk.OnPlayerLeave");
  // Back again, he has no desk to resume.
  const auto back = black->Reconnect();
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_FALSE(back.result.contains("desk"));
  EXPECT_EQ(black->Ask("Desk.Resume").error, "没有进行中的游戏");
}

TEST_F(StandInDeskTest, APlayerWhoNeverGetsReadyIsKickedOut) {
  // Both are seated but the game is not started, so the wait for ready marks is running.
  auto [first, second] = Pair(false);
  ASSERT_TRUE(first->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  Advance(29000);
  // A message that should not come cannot be waited for, so a kick sent too early gets 100 real
  // milliseconds to arrive. The next second brings the total to 30000 ms, the limit set in
  // Options.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(second->Count("Desk.OnKickout"), 0u);
  Advance(1000);
  second->Wait("Desk.OnKickout");
  first->Wait("Desk.OnPlayerLeave");
  EXPECT_EQ(second->Ask("Desk.ChangeReady", {{"ready", true}}).error, "不在座位上");
  // Players seated in each room.
  EXPECT_EQ(first->Ask("Desk.GetPlayerCount").result, PeerJson::parse(R"({"1":0,"2":1,"3":0,"4":0,"5":0})"));
}

TEST_F(StandInDeskTest, AnInvitationIsRefusedThenAcceptedAndPlayedAtTheFriendDesk) {
  auto host = Peer("device-host");
  auto guest = Peer("device-guest");
  const auto invited = host->Ask("Friend.InviteBattle", {{"uid", guest->id}});
  ASSERT_TRUE(invited.ok) << invited.error;
  EXPECT_EQ(invited.result["mode"], 5);
  const PeerJson invitation = guest->Wait("Friend.OnInviteBattle");
  EXPECT_EQ(invitation["user"]["id"], host->id);
  // The two are not friends, and the invitation goes through all the same.
  EXPECT_EQ(invitation["friend"], false);
  EXPECT_EQ(invitation["desk"], invited.result["id"]);
  EXPECT_TRUE(guest->Ask("Friend.RefuseBattle", {{"uid", host->id}, {"desk", invitation["desk"]}}).ok);
  EXPECT_EQ(host->Wait("Friend.OnInviteBattleRefuse")["desk"], invitation["desk"]);
  // Refusing ends the invitation, so even the invited guest can no longer use its desk id.
  EXPECT_EQ(guest->Ask("Desk.JoinDesk", {{"id", invitation["desk"]}}).error, "邀请已失效");

  ASSERT_TRUE(host->Ask("Friend.InviteBattle", {{"uid", guest->id}}).ok);
  const PeerJson again = guest->Wait("Friend.OnInviteBattle", 2);
  auto other = Peer("device-other");
  // A third player gets the same answer as for an ended invitation, and his try does not spoil it
  // for the guest, who joins next.
  EXPECT_EQ(other->Ask("Desk.JoinDesk", {{"id", again["desk"]}}).error, "邀请已失效");
  const auto joined = guest->Ask("Desk.JoinDesk", {{"id", again["desk"]}});
  ASSERT_TRUE(joined.ok) << joined.error;
  EXPECT_EQ(joined.result["oppPlayer"]["id"], host->id);
  EXPECT_EQ(host->Wait("Desk.OnPlayerJoin")["player"]["id"], guest->id);
  ASSERT_TRUE(host->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  ASSERT_TRUE(guest->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  guest->Wait("Desk.OnStart");
  EXPECT_TRUE(guest->Ask("Desk.Leave").ok);  // leaving a running game loses it
  EXPECT_EQ(host->Wait("Game.OnFinish")["result"], 5);
  host->Wait("Desk.OnPlayerLeave");
  EXPECT_EQ(Account(guest->id).Coin, 20000);  // friend desks cost nothing
  // Nobody to invite: offline or unknown.
  EXPECT_EQ(host->Ask("Friend.InviteBattle", {{"uid", 999999}}).error, "没有这个玩家");
}

TEST_F(StandInDeskTest, TheRecordWallListsSharedGamesAndCollections) {
  auto [black, white] = Pair();
  Play(*black, 7, 7);
  EXPECT_TRUE(white->Ask("Game.GiveUp").ok);
  black->Wait("Game.OnFinish");
  const auto mine = white->Ask("Record.FetchRecordList");
  ASSERT_EQ(mine.result.size(), 1u);
  const int id = mine.result[0]["id"].get<int>();
  EXPECT_EQ(mine.result[0]["players"][0]["id"], black->id);
  // White gave up, so the winner is side 0, which is black.
  EXPECT_EQ(mine.result[0]["winner"], 0);

  auto other = Peer("device-3");
  // The game is stored, but it stays off the wall until one of its players shares it.
  EXPECT_TRUE(other->Ask("Record.FetchList", {{"type", 1}, {"sort", 2}}).result.empty());
  EXPECT_EQ(other->Ask("Record.Share", {{"id", id}}).error, "只能分享自己的棋谱");
  EXPECT_TRUE(white->Ask("Record.Share", {{"id", id}}).ok);
  const auto wall = other->Ask("Record.FetchList", {{"type", 1}, {"sort", 1}});
  ASSERT_EQ(wall.result.size(), 1u);
  EXPECT_TRUE(wall.result[0].contains("postTime"));
  EXPECT_EQ(other->Ask("Record.ViewRecord", {{"id", id}}).result["collect"], false);
  EXPECT_TRUE(other->Ask("Record.Collect", {{"id", id}}).ok);
  EXPECT_EQ(other->Ask("Record.ViewRecord", {{"id", id}}).result["collect"], true);
  EXPECT_EQ(other->Ask("Record.FetchCollectList").result.size(), 1u);
  // Two views, from the two ViewRecord calls above; collecting the record and listing it add none.
  EXPECT_EQ(other->Ask("Record.FetchList", {{"type", 1}, {"sort", 2}}).result[0]["viewCount"], 2);
  EXPECT_TRUE(other->Ask("Record.CancelCollect", {{"id", id}}).ok);
  EXPECT_TRUE(other->Ask("Record.FetchCollectList").result.empty());
  EXPECT_EQ(other->Ask("Follow.FetchRecord", {{"uid", black->id}}).result.size(), 1u);
  EXPECT_EQ(other->Ask("Record.ViewRecord", {{"id", 777}}).error, "没有这个棋谱");
}

TEST_F(StandInDeskTest, RoomsOutsideThePlayersCoinsAreRefused) {
  auto poor = Peer("device-poor");
  EXPECT_EQ(poor->Ask("Desk.Join", {{"mode", 3}}).error, "金币不足");      // Normal10 from 80000
  EXPECT_EQ(poor->Ask("Desk.Join", {{"mode", 5}}).error, "没有这个房间");  // friend desks by invitation only
  EXPECT_EQ(poor->Ask("Desk.Join", {{"mode", 9}}).error, "没有这个房间");
  // A missing mode is a parameter error, unlike a mode that names no open room.
  EXPECT_EQ(poor->Ask("Desk.Join").error, "参数错误");
  // The coin events the client reports change the server's count.
  const auto coins = poor->Ask("User.AsyncCoin", {{"win", 2}, {"hint", 1}, {"undo", 0}});
  // The two wins bring 200 and the one hint takes 200, so the count is back at 20000.
  EXPECT_EQ(coins.result["coin"], 20000 + 200 - 200);
  EXPECT_EQ(poor->Ask("Desk.NoSuchCall").error, "不支持的请求: Desk.NoSuchCall");
}

}  // namespace
}  // namespace Gomoku::Test
