/*
 * Registers the "User." and "Follow." actions, with helpers that work directly on the Account
 * objects. Name, avatar and follows are changed in place on the caller's own account. A follow is
 * kept only with the one who follows, as the followed id and the time, so finding a player's
 * followers means scanning all persons. The player rows come from Profiles::Full, as seen by the
 * caller.
 */
#include "tests/support/standin/ProfileService.h"

#include <algorithm>
#include <cctype>

#include "engine/Utf8.h"

namespace Gomoku::StandIn {
namespace {

const char* const BadParam = "参数错误";

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, and UTF-8 bytes above 127 are negative where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Persons whose name holds the text, without regard to ASCII case.
Json Find(World& world, const Account& me, const std::string& name) {
  Json list = Json::array();
  // An empty text is found in every name, so without this line the search would list everyone but
  // the caller.
  if (name.empty()) return list;
  for (const Account* player : world.accounts.Persons())
    if (player->Id != me.Id && Lower(player->Name).find(Lower(name)) != std::string::npos)
      list.push_back(world.profiles.Full(*player, me));
  return list;
}

Reply ChangeName(Account& me, const Json& param) {
  const auto name = TextOf(param, "name");
  // A name of 16 common Chinese characters passes, while an emoji outside the basic plane counts
  // as two units. A refusal leaves the old name as it was.
  if (!name || name->empty() || Engine::Utf8::Utf16Length(*name) > ProfileService::NameLimit) return Reply::Fail(BadParam);
  me.Name = *name;
  return Reply::Ok();
}

Reply ChangeAvatar(Account& me, const Json& param) {
  const auto avatar = IntOf(param, "avatar");
  if (!avatar || *avatar < 1 || *avatar > ProfileService::Avatars) return Reply::Fail(BadParam);
  me.Avatar = *avatar;
  return Reply::Ok();
}

Reply Follow(World& world, Account& me, const Json& param, bool follow) {
  const auto uid = IntOf(param, "uid");
  const Account* other = uid ? world.accounts.Find(static_cast<int>(*uid)) : nullptr;
  // An unknown uid, a robot and the caller himself all get the same answer, for following and
  // unfollowing alike.
  if (!other || other->Robot || other->Id == me.Id) return Reply::Fail("没有这个玩家");
  // Following again overwrites the time, so NewFollowers can count the same person as new once
  // more. Unfollowing someone not followed changes nothing and still succeeds.
  if (follow) me.Follows[other->Id] = UnixSeconds();
  else me.Follows.erase(other->Id);
  return Reply::Ok();
}

Json Followed(World& world, const Account& me) {
  Json list = Json::array();
  // Follows holds ids, not accounts, so an id that no longer finds an account is left out.
  for (const auto& [id, since] : me.Follows)
    if (const Account* player = world.accounts.Find(id)) list.push_back(world.profiles.Full(*player, me));
  return list;
}

Json Followers(World& world, const Account& me) {
  Json list = Json::array();
  for (const Account* player : world.accounts.Persons()) {
    auto it = player->Follows.find(me.Id);
    if (it == player->Follows.end()) continue;
    Json row = world.profiles.Full(*player, me);
    // The time is the one stored with the follower; it is added here because it belongs to this
    // pair and not to the profile.
    row["followTime"] = it->second;
    list.push_back(std::move(row));
  }
  return list;
}

int NewFollowers(World& world, const Account& me, int64_t since) {
  int n = 0;
  for (const Account* player : world.accounts.Persons()) {
    auto it = player->Follows.find(me.Id);
    // The comparison adds 0 or 1 and is strict: a follow made at 500 counts for since 499 but not
    // for 500, so a client can pass the last time it saw.
    n += it != player->Follows.end() && it->second > since;
  }
  return n;
}

}  // namespace

void ProfileService::Register(Dispatcher& dispatcher, World& world) {
  dispatcher.Add("User.GetUserInfo", [&world](Call& call) {
    const auto id = IntOf(call.Param, "id");
    const Account* player = id ? world.accounts.Find(static_cast<int>(*id)) : nullptr;
    if (!player) return Reply::Fail("没有这个玩家");
    return Reply::Ok(world.profiles.Full(*player, *call.Me));
  });
  dispatcher.Add("User.Find", [&world](Call& call) {
    return Reply::Ok(Find(world, *call.Me, TextOf(call.Param, "name").value_or("")));
  });
  dispatcher.Add("User.ChangeName", [](Call& call) { return ChangeName(*call.Me, call.Param); });
  dispatcher.Add("User.ChangeAvatar", [](Call& call) { return ChangeAvatar(*call.Me, call.Param); });
  dispatcher.Add("User.Black", [&world](Call& call) {
    const auto uid = IntOf(call.Param, "uid");
    return uid && world.accounts.Find(static_cast<int>(*uid)) ? Reply::Ok() : Reply::Fail("没有这个玩家");
  });
  dispatcher.Add("User.FetchRankList", [&world](Call& call) {
    return Reply::Ok(world.profiles.RankList(static_cast<int>(IntOf(call.Param, "type").value_or(1)), *call.Me));
  });
  dispatcher.Add("Follow.Follow", [&world](Call& call) { return Follow(world, *call.Me, call.Param, true); });
  dispatcher.Add("Follow.UnFollow", [&world](Call& call) { return Follow(world, *call.Me, call.Param, false); });
  dispatcher.Add("Follow.GetList", [&world](Call& call) { return Reply::Ok(Followed(world, *call.Me)); });
  dispatcher.Add("Follow.GetFollowList", [&world](Call& call) { return Reply::Ok(Followers(world, *call.Me)); });
  dispatcher.Add("Follow.GetNewFollowCount", [&world](Call& call) {
    // Without a time, since is 0 and every follow with a later time counts, which takes in all
    // ordinary Unix times.
    return Reply::Ok(NewFollowers(world, *call.Me, IntOf(call.Param, "time").value_or(0)));
  });
}

}  // namespace Gomoku::StandIn
