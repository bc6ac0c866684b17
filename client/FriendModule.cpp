/*
 * Turns the server's friend calls into listener events, tips and screen actions. Init listens for
 * the network's connect event, and each connection registers this object with that socket's router
 * under its call table. The router then reaches the private handlers by the names in that table.
 * Handlers that both trigger an event and show a tip trigger the event first.
 */
#include "client/FriendModule.h"

#include <array>

#include "client/NetworkModule.h"
#include "core/DeskInfo.h"
#include "core/screens/CommonTip.h"
#include "core/screens/GameBoard.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCReq.h"

using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCInvoke;

void FriendModule::Init(Action cb) {
  connectListener_ = NetworkModule::EvtConnect.Register([this](const ClientEvent&, const ClientEvent::Args&) { onConnect(); });
  if (cb) cb();
}

// The connect event is static and its listener captures this module, so the listener has to be
// removed before the module goes away.
void FriendModule::Destroy() { NetworkModule::EvtConnect.Remove(connectListener_); }

std::span<const RPCInvoke<FriendModule>> FriendModule::RPCInvokes() {
  // The strings are the names the server calls by, so their exact spelling matters, including the
  // lower-case start of onRefuse.
  static constexpr std::array<RPCInvoke<FriendModule>, 6> kInvokes = {{
      {"OnRequest", &FriendModule::OnRequest},
      {"OnAccept", &FriendModule::OnAccept},
      {"onRefuse", &FriendModule::onRefuse},
      {"OnRecvChat", &FriendModule::OnRecvChat},
      {"OnInviteBattle", &FriendModule::OnInviteBattle},
      {"OnInviteBattleRefuse", &FriendModule::OnInviteBattleRefuse},
  }};
  return kInvokes;
}

void FriendModule::onConnect() {
  // The router belongs to the current socket, which is why registration happens per connection;
  // without a socket nothing is registered.
  if (auto* ws = network_.Ws()) ws->Router.Register("Friend", *this);
}

void FriendModule::OnRequest(const RPCReqPtr& req) {
  EventOnRequest.Trigger({req});
  CommonTip::Show(LocalizedUtil::t("MOD_FRIEND_ON_REQUEST"));
}

void FriendModule::OnAccept(const RPCReqPtr& req) {
  EventOnAccept.Trigger({req});
  CommonTip::Show(LocalizedUtil::t("MOD_FRIEND_ON_ACCEPT", req->Param["name"].OptString()));
}

void FriendModule::onRefuse(const RPCReqPtr& req) {
  CommonTip::Show(LocalizedUtil::t("MOD_FRIEND_ON_REFUSE", req->Param["name"].OptString()));
}

void FriendModule::OnRecvChat(const RPCReqPtr& req) {
  EventOnRecvChat.Trigger({req});
  // An unset ChatOpen counts as a closed chat screen, so the tip is shown.
  if (!(screens.ChatOpen && screens.ChatOpen())) CommonTip::Show(LocalizedUtil::t("MOD_FRIEND_ON_RECV_CHAT"));
}

void FriendModule::OnInviteBattle(const RPCReqPtr& req) {
  if (screens.Invite) screens.Invite(req->Param);
}

// Forgets the refused desk, which does nothing if it was not listed. The game screen is left only
// when the board on show belongs to that desk, so a refusal for desk 7 does not interrupt a game
// at desk 9. The alert appears in either case.
void FriendModule::OnInviteBattleRefuse(const RPCReqPtr& req) {
  const int desk = req->Param["desk"].AsInt();
  InviteBattleRooms.erase(desk);
  GameBoard* board = GameBoard::Ins();
  if (board && board->deskInfo() && board->deskInfo()->id == desk && screens.LeaveGame) screens.LeaveGame();
  if (screens.Alert) screens.Alert(LocalizedUtil::t("MOD_FRIEND_ON_INVITE_BATTLE_REFUSE"));
}
