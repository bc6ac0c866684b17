// The social calls of the stand-in server: friend requests and their
// answers, red points, one-to-one chat, follows, profiles, rankings, and the
// own nickname and avatar.
#include <gtest/gtest.h>

#include "tests/client/StandInFixture.h"

namespace Gomoku::Test {
namespace {

// No test here calls PlayerA, so neither the board nor the match controller is opened. Each player
// is a plain link peer, and the first Peer call builds the server.
class StandInSocialTest : public StandInTest {};

TEST_F(StandInSocialTest, AFriendRequestIsAcceptedOrRefusedAndFriendsChat) {
  auto ann = Peer("device-ann");
  auto bob = Peer("device-bob");
  auto cid = Peer("device-cid");

  // Three guests are logged in and the asker is left out of her own list: 3 - 1 = 2.
  EXPECT_EQ(ann->Ask("Friend.Recommend", {{"type", 2}}).result.size(), 2u);
  EXPECT_TRUE(ann->Ask("Friend.Request", {{"uid", bob->id}}).ok);
  // The reply to ann says nothing about when the push reaches bob's link, so the test pumps frames
  // until it is there.
  EXPECT_EQ(bob->Wait("Friend.OnRequest")["user"]["id"], ann->id);
  EXPECT_EQ(bob->Ask("Friend.RedPoint", {{"friend", 0}, {"chat", 0}}).result["request"], 1);
  const auto asks = bob->Ask("Friend.GetReqList");
  ASSERT_EQ(asks.result.size(), 1u);
  EXPECT_EQ(asks.result[0]["id"], ann->id);
  // Accepting uses the request up. A second Accept finds none, and a new Request between the two
  // is refused because they are friends by then.
  EXPECT_TRUE(bob->Ask("Friend.Accept", {{"uid", ann->id}}).ok);
  EXPECT_EQ(ann->Wait("Friend.OnAccept")["name"], bob->Ask("User.GetUserInfo", {{"id", bob->id}}).result["name"]);
  EXPECT_EQ(bob->Ask("Friend.Accept", {{"uid", ann->id}}).error, "没有这个请求");
  EXPECT_EQ(ann->Ask("Friend.Request", {{"uid", bob->id}}).error, "已经是好友");
  const auto friends = ann->Ask("Friend.GetFriendList");
  ASSERT_EQ(friends.result.size(), 1u);
  EXPECT_EQ(friends.result[0]["friend"], true);
  EXPECT_EQ(friends.result[0]["status"], true);

  // A refusal reaches the asker under the exact, lower-case method name.
  PeerJson refusal;
  // The peer's own listeners cover "OnAccept" but not this name, so the test registers a handler
  // itself. It must be in place before ann refuses. refusal starts as JSON null, so is_object()
  // turns true once the push has been parsed.
  cid->Link().Router.Register("Friend", "onRefuse", [&](const OriPlugin::RPC::RPCReqPtr& req) {
    refusal = PeerJson::parse(req->Param.ToString());
  });
  EXPECT_TRUE(cid->Ask("Friend.Request", {{"uid", ann->id}}).ok);
  EXPECT_TRUE(ann->Ask("Friend.Refuse", {{"uid", cid->id}}).ok);
  ASSERT_TRUE(PumpFrames([&] { return refusal.is_object(); }));
  EXPECT_TRUE(refusal.contains("name"));
  // A refusal takes the request off the list just as an acceptance does.
  EXPECT_TRUE(ann->Ask("Friend.GetReqList").result.empty());

  // Chat: sent, pushed, listed, read back in order; the limit counts UTF-16 units.
  EXPECT_TRUE(ann->Ask("Friend.SendMsg", {{"uid", bob->id}, {"msg", "你好 bob"}}).ok);
  const PeerJson pushed = bob->Wait("Friend.OnRecvChat");
  EXPECT_EQ(pushed["msg"], "你好 bob");
  EXPECT_EQ(pushed["user"]["id"], ann->id);
  // The emoji is one code point but two UTF-16 units: 98 + 2 = 100 passes and 99 + 2 = 101 is
  // refused. A count by code points would see 99 and 100 and let both through.
  EXPECT_TRUE(bob->Ask("Friend.SendMsg", {{"uid", ann->id}, {"msg", std::string(98, 'x') + "😀"}}).ok);
  EXPECT_EQ(bob->Ask("Friend.SendMsg", {{"uid", ann->id}, {"msg", std::string(99, 'x') + "😀"}}).error, "参数错误");
  EXPECT_EQ(bob->Ask("Friend.SendMsg", {{"uid", ann->id}, {"msg", ""}}).error, "参数错误");
  const auto detail = ann->Ask("Friend.GetChatDetail", {{"uid", bob->id}});
  // Just the two accepted messages are kept; the refused ones left nothing behind. "me" is
  // relative to the asker, so ann's own message comes first with true.
  ASSERT_EQ(detail.result.size(), 2u);
  EXPECT_EQ(detail.result[0]["me"], true);
  EXPECT_EQ(detail.result[1]["me"], false);
  // Reading the detail just before does not bring this count to 0 for a query that passes chat 0.
  EXPECT_EQ(ann->Ask("Friend.RedPoint", {{"friend", 0}, {"chat", 0}}).result["chat"], 1);
  ASSERT_EQ(ann->Ask("Friend.GetChatList").result.size(), 1u);
  // Closing a chat works on one side: it leaves ann's list while bob still has it.
  EXPECT_TRUE(ann->Ask("Friend.CloseChat", {{"uid", bob->id}}).ok);
  EXPECT_TRUE(ann->Ask("Friend.GetChatList").result.empty());
  EXPECT_EQ(bob->Ask("Friend.GetChatList").result.size(), 1u);

  // Deleting a friend works on both sides, so bob's list is empty without a call of his own.
  EXPECT_TRUE(ann->Ask("Friend.Delete", {{"uid", bob->id}}).ok);
  EXPECT_TRUE(bob->Ask("Friend.GetFriendList").result.empty());
  // A request to oneself gets the same answer as one to an unknown player.
  EXPECT_EQ(ann->Ask("Friend.Request", {{"uid", ann->id}}).error, "没有这个玩家");
}

TEST_F(StandInSocialTest, FollowsProfilesRankingsNamesAndAvatars) {
  auto ann = Peer("device-ann");
  auto bob = Peer("device-bob");
  EXPECT_TRUE(ann->Ask("Follow.Follow", {{"uid", bob->id}}).ok);
  // The result is a bare number here, not an object with fields.
  EXPECT_EQ(bob->Ask("Follow.GetNewFollowCount", {{"time", 0}}).result, 1);
  const auto followers = bob->Ask("Follow.GetFollowList");
  ASSERT_EQ(followers.result.size(), 1u);
  EXPECT_TRUE(followers.result[0].contains("followTime"));
  EXPECT_EQ(ann->Ask("Follow.GetList").result[0]["id"], bob->id);
  const auto profile = ann->Ask("User.GetUserInfo", {{"id", bob->id}});
  // "follow" depends on who asks: it says that ann follows bob. "fans" counts bob's followers,
  // whoever asks.
  EXPECT_EQ(profile.result["follow"], true);
  EXPECT_EQ(profile.result["fans"], 1);
  EXPECT_EQ(profile.result["win"], 0);
  EXPECT_TRUE(ann->Ask("Follow.UnFollow", {{"uid", bob->id}}).ok);
  EXPECT_TRUE(ann->Ask("Follow.GetList").result.empty());
  EXPECT_EQ(ann->Ask("User.GetUserInfo", {{"id", 5}}).error, "没有这个玩家");

  // Nickname and avatar within their limits; the search finds the new name.
  EXPECT_TRUE(bob->Ask("User.ChangeName", {{"name", "Bobby棋手"}}).ok);
  EXPECT_EQ(bob->Ask("User.ChangeName", {{"name", std::string(17, 'n')}}).error, "参数错误");
  EXPECT_TRUE(bob->Ask("User.ChangeAvatar", {{"avatar", 15}}).ok);
  EXPECT_EQ(bob->Ask("User.ChangeAvatar", {{"avatar", 16}}).error, "参数错误");
  // The search ignores case and matches part of a name: "bobby" finds "Bobby棋手". It also shows
  // that the refused 17-letter name and avatar 16 changed nothing.
  const auto found = ann->Ask("User.Find", {{"name", "bobby"}});
  ASSERT_EQ(found.result.size(), 1u);
  EXPECT_EQ(found.result[0]["avatar"], 15);
  EXPECT_TRUE(ann->Ask("User.Find", {{"name", "nobody"}}).result.empty());
  EXPECT_TRUE(ann->Ask("User.Black", {{"uid", bob->id}, {"reason", 2}}).ok);

  // Rankings: every person with his place, and the own row.
  Server().Inspect([&](StandIn::World& world) { world.accounts.Find(bob->id)->RScore = 1500; });
  const auto ranks = ann->Ask("User.FetchRankList", {{"type", 1}});
  ASSERT_EQ(ranks.result["list"].size(), 2u);
  EXPECT_EQ(ranks.result["list"][0]["id"], bob->id);
  EXPECT_EQ(ranks.result["list"][0]["index"], 1);
  EXPECT_EQ(ranks.result["me"]["index"], 2);
}

}  // namespace
}  // namespace Gomoku::Test
