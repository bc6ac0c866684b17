/*
 * Registers the two battle-invitation actions, which read the other player's uid and leave the
 * rest to the seating.
 */
#include "tests/support/standin/FriendService.h"

namespace Gomoku::StandIn {

void FriendService::Register(Dispatcher& dispatcher, World& world) {
  Seating& seats = world.seating;
  dispatcher.Add("Friend.InviteBattle", [&seats](Call& call) {
    const auto uid = IntOf(call.Param, "uid");
    return uid ? seats.Invite(*call.Me, static_cast<int>(*uid)) : Reply::Fail("参数错误");
  });
  dispatcher.Add("Friend.RefuseBattle", [&seats](Call& call) {
    const auto uid = IntOf(call.Param, "uid");
    if (!uid) return Reply::Fail("参数错误");
    // Only the uid is required: a refusal that names no desk is passed on with desk 0.
    return seats.RefuseInvite(*call.Me, static_cast<int>(*uid), static_cast<int>(IntOf(call.Param, "desk").value_or(0)));
  });
}

}  // namespace Gomoku::StandIn
