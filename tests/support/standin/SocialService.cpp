/*
 * Answers the client's "Friend" calls by reading and changing the accounts and chats of a shared
 * World. Register ties each call name to a handler; calls that name another person go through
 * WithOther, which finds him first. Requests are kept on the receiver's account, while a
 * friendship is kept on both accounts with its time. Changes the other person should hear of are
 * pushed to him through the outbox.
 */
#include "tests/support/standin/SocialService.h"

#include "engine/Utf8.h"

namespace Gomoku::StandIn {
namespace {

const char* const BadParam = "参数错误";

using PlayerAction = std::function<Reply(Account& me, Account& other, const Json& param)>;

// A handler for a call naming another person by "uid".
Dispatcher::Handler WithOther(World& world, PlayerAction action) {
  // An action runs only when uid names a known person who is neither a robot nor the caller, so
  // the actions below do not check this again.
  return [&world, action = std::move(action)](Call& call) {
    const auto uid = IntOf(call.Param, "uid");
    Account* other = uid ? world.accounts.Find(static_cast<int>(*uid)) : nullptr;
    if (!other || other->Robot || other->Id == call.Me->Id) return Reply::Fail("没有这个玩家");
    return action(*call.Me, *other, call.Param);
  };
}

Json FullList(World& world, const std::vector<Account*>& players, const Account& viewer) {
  Json list = Json::array();
  for (const Account* player : players) list.push_back(world.profiles.Full(*player, viewer));
  return list;
}

// Friends are refused, but a request may be repeated: the notice is then sent again.
Reply Request(World& world, Account& me, Account& other) {
  if (me.Friends.contains(other.Id)) return Reply::Fail("已经是好友");
  other.Requests.insert(me.Id);
  world.outbox.Push(other.Id, "Friend.OnRequest", Json{{"user", me.PlayerJson()}});
  return Reply::Ok();
}

Reply Accept(World& world, Account& me, Account& other) {
  // The erase is also the check: it yields 0 when the other never asked, and nothing is changed.
  if (!me.Requests.erase(other.Id)) return Reply::Fail("没有这个请求");
  const int64_t now = UnixSeconds();
  me.Friends[other.Id] = now;
  other.Friends[me.Id] = now;
  // If both had asked each other, one acceptance settles both requests.
  other.Requests.erase(me.Id);
  world.outbox.Push(other.Id, "Friend.OnAccept", Json{{"name", me.Name}});
  return Reply::Ok();
}

Reply SendMsg(World& world, Account& me, Account& other, const Json& param) {
  const auto text = TextOf(param, "msg");
  // Counted in UTF-16 units, not bytes: 100 common Chinese characters fit, but only 50 emoji that
  // take two units each. Exactly 100 units pass.
  if (!text || text->empty() || Engine::Utf8::Utf16Length(*text) > SocialService::ChatLimit) return Reply::Fail(BadParam);
  const ChatMessage& message = world.chats.Add(me.Id, other.Id, *text, UnixSeconds());
  world.outbox.Push(other.Id, "Friend.OnRecvChat",
                    Json{{"user", me.PlayerJson()}, {"msg", message.Text}, {"time", message.Time}});
  // The same fields as a row of ChatDetail, with "me" true because the caller wrote it.
  return Reply::Ok(Json{{"time", message.Time}, {"me", true}, {"msg", message.Text}});
}

Json ChatList(World& world, const Account& me) {
  Json list = Json::array();
  for (int id : world.chats.OpenFor(me.Id)) {
    const Account* other = world.accounts.Find(id);
    const auto& talk = world.chats.Between(me.Id, id);
    // Skips a talk without messages, which also keeps the back() calls below valid.
    if (!other || talk.empty()) continue;
    Json row = other->PlayerJson();
    row["msg"] = Json{{"time", talk.back().Time}, {"msg", talk.back().Text}};
    list.push_back(std::move(row));
  }
  return list;
}

Json ChatDetail(World& world, const Account& me, const Account& other) {
  Json list = Json::array();
  // "me" depends on who asks: the same message is true for its sender and false for the other.
  for (const ChatMessage& message : world.chats.Between(me.Id, other.Id))
    list.push_back(Json{{"time", message.Time}, {"me", message.From == me.Id}, {"msg", message.Text}});
  return list;
}

// The client sends the times it has seen. With friendships made at 100 and 200, a "friend" value
// of 100 counts one new friend; a missing value counts as 0 and so gives both. Open requests are
// counted whatever their age.
Json RedPoint(World& world, const Account& me, const Json& param) {
  const int64_t friendSince = IntOf(param, "friend").value_or(0);
  int newFriends = 0;
  for (const auto& [id, since] : me.Friends) newFriends += since > friendSince;
  return Json{{"chat", world.chats.UnreadSince(me.Id, IntOf(param, "chat").value_or(0))},
              {"friend", newFriends},
              {"request", static_cast<int>(me.Requests.size())}};
}

// Takes the first persons in the accounts' order who are neither the caller nor his friends, and
// stops at the limit, so the list may be shorter or empty.
std::vector<Account*> Recommend(World& world, const Account& me) {
  std::vector<Account*> out;
  for (Account* player : world.accounts.Persons()) {
    if (out.size() >= SocialService::Recommended) break;
    if (player->Id != me.Id && !me.Friends.contains(player->Id)) out.push_back(player);
  }
  return out;
}

}  // namespace

// The handlers hold the world by reference, so it must outlive the dispatcher's use of them.
void SocialService::Register(Dispatcher& dispatcher, World& world) {
  dispatcher.Add("Friend.GetFriendList", [&world](Call& call) {
    std::vector<Account*> friends;
    // An id without an account is left out of the list rather than failing the call.
    for (const auto& [id, since] : call.Me->Friends)
      if (Account* player = world.accounts.Find(id)) friends.push_back(player);
    return Reply::Ok(FullList(world, friends, *call.Me));
  });
  dispatcher.Add("Friend.Recommend",
                 [&world](Call& call) { return Reply::Ok(FullList(world, Recommend(world, *call.Me), *call.Me)); });
  dispatcher.Add("Friend.GetReqList", [&world](Call& call) {
    std::vector<Account*> askers;
    for (int id : call.Me->Requests)
      if (Account* player = world.accounts.Find(id)) askers.push_back(player);
    return Reply::Ok(FullList(world, askers, *call.Me));
  });
  dispatcher.Add("Friend.RedPoint", [&world](Call& call) { return Reply::Ok(RedPoint(world, *call.Me, call.Param)); });
  dispatcher.Add("Friend.Request",
                 WithOther(world, [&world](Account& me, Account& other, const Json&) { return Request(world, me, other); }));
  dispatcher.Add("Friend.Accept",
                 WithOther(world, [&world](Account& me, Account& other, const Json&) { return Accept(world, me, other); }));
  dispatcher.Add("Friend.Refuse", WithOther(world, [&world](Account& me, Account& other, const Json&) {
                   // The asker is told only if there was a request to remove; the caller gets
                   // success either way.
                   if (me.Requests.erase(other.Id)) world.outbox.Push(other.Id, "Friend.onRefuse", Json{{"name", me.Name}});
                   return Reply::Ok();
                 }));
  dispatcher.Add("Friend.Delete", WithOther(world, [](Account& me, Account& other, const Json&) {
                   // Both accounts drop the friendship, so neither list keeps a one-sided entry.
                   // No notice is pushed to the other.
                   me.Friends.erase(other.Id);
                   other.Friends.erase(me.Id);
                   return Reply::Ok();
                 }));
  dispatcher.Add("Friend.SendMsg", WithOther(world, [&world](Account& me, Account& other, const Json& param) {
                   return SendMsg(world, me, other, param);
                 }));
  dispatcher.Add("Friend.GetChatList", [&world](Call& call) { return Reply::Ok(ChatList(world, *call.Me)); });
  dispatcher.Add("Friend.GetChatDetail", WithOther(world, [&world](Account& me, Account& other, const Json&) {
                   return Reply::Ok(ChatDetail(world, me, other));
                 }));
  dispatcher.Add("Friend.CloseChat", WithOther(world, [&world](Account& me, Account& other, const Json&) {
                   world.chats.Close(me.Id, other.Id);
                   return Reply::Ok();
                 }));
}

}  // namespace Gomoku::StandIn
