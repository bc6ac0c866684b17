/*
 * Shows one conversation as rows added under chatItemParent. OnUIShow takes the other player from
 * the arguments, clears old rows, listens for incoming chats and requests the history, which Load
 * turns into rows. Sent and received messages later take the same way through AddRow, each
 * followed by a delayed scroll to the bottom. lastTime carries the previous message's time from
 * Load to OnSendClick, so the pause before a sent message is measured from the history's end.
 */
#include "screens/shell/FriendChatBoard.h"

#include "client/Defines.h"
#include "client/FriendModule.h"
#include "core/services/IPlayerModule.h"
#include "framework/localization/LocalizedUtil.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/rpc/RPCReq.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/SocialReq.h"
#include "screens/shell/SocialScreens.h"
#include "screens/shell/TimeUtil.h"
#include "screens/shell/TweenScrollPosition.h"
#include "screens/shell/WatchMsgItem.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JToken;

namespace {

// Gives an empty token when there is no client or no logged-in player, so a row can still be
// built.
JToken MyAvatar() {
  IClient* client = IClient::Ins();
  const auto me = client ? client->Player().Me() : nullptr;
  return me ? me->avatar : JToken();
}

}  // namespace

// The argument is stored as a plain PlayerInfo even when the caller passes a FullPlayerInfo.
// OnUIShow depends on this, since any_cast matches the exact type only.
void FriendChatBoard::Show(const PlayerInfo& playerInfo) { SocialScreens::Cover("UI/FriendChatBoard", {playerInfo}); }

void FriendChatBoard::Awake() {
  if (sendBtn) sendBtn->onClick.AddListener([self = Engine::Ref<FriendChatBoard>(this)] {
      if (self) self->OnSendClick();
    });
}

void FriendChatBoard::OnUIShow(const OriUI::UIArgs& args) {
  // Checked before the base call and any change of state, so a wrong call throws without leaving
  // the page half opened.
  if (args.size() != 1 || !std::any_cast<PlayerInfo>(&args[0]))
    throw OriUI::UIStackError("the chat screen takes the other player");
  SingleUiBehaviour::OnUIShow(args);
  open_ = true;
  if (chatItemParent) chatItemParent->SetActive(true);
  player = std::any_cast<PlayerInfo>(args[0]);
  if (nickname) {
    // The name is another player's text; markup is switched off before it is set, so tags in it
    // appear as typed.
    nickname->SetSupportRichText(false);
    nickname->SetText(player.name);
  }
  // Registered at each show and removed in OnUIClose; the two must stay paired, or one message
  // would add several rows after reopening.
  recv_ = FriendModule::EventOnRecvChat.Register([self = Engine::Ref<FriendChatBoard>(this)](const ClientEvent& e, const ClientEvent::Args& a) {
    if (self && self->open_) self->OnRecvChat(e, a);
  });
  if (chatItemParent) {
    Engine::Transform* rows = chatItemParent->transform();
    // Goes from the last child down, so the indices still to visit stay valid even if a row leaves
    // the parent at once.
    for (int i = rows->ChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(rows->GetChild(i)->gameObject());
  }
  SocialReq<FriendChatBoard>(this, "Friend.GetChatDetail", Params("uid", player.id),
                             [](FriendChatBoard& board, const RPCResp& resp) {
                               if (resp.Success()) board.Load(resp.Ret.OptArray());
                             });
}

void FriendChatBoard::OnUIClose() {
  open_ = false;
  SingleUiBehaviour::OnUIClose();
  FriendModule::EventOnRecvChat.Remove(recv_);
  recv_ = 0;
}

void FriendChatBoard::Load(const JArray& messages) {
  for (int i = 0; i < messages.Count(); ++i) {
    JObject message = messages[i].OptObject();
    const int64_t time = message["time"].OptLong(0);
    // The pause is measured from the previous message, not from the last time line. With a limit
    // of 60, messages at 100, 150 and 200 get no line between them, and one at 261 does. A pause
    // of exactly the limit gets none. While lastTime is still 0, the first message with a real
    // timestamp gets a line.
    if (time - lastTime > Defines::ChatIdleTime) AddTime(time);
    lastTime = time;
    const bool mine = message["me"].OptBool(false);
    message.Set("avatar", mine ? MyAvatar() : player.avatar);
    AddRow(mine ? mineMsgItem : oppMsgItem, message);
  }
  MoveToBottomSoon();
}

void FriendChatBoard::AddTime(int64_t time) {
  if (!timeMsgItem || !chatItemParent) return;
  JObject line;
  line.Add("msg", TimeUtil::FormatTime(time));
  AddRow(timeMsgItem, line);
}

// The single way to add a row: time lines, own and received messages share rowsHeight_ through it,
// so rows added elsewhere would not be counted there. The message is taken by value.
void FriendChatBoard::AddRow(const std::shared_ptr<Engine::Template>& row, JObject message) {
  if (chatItemParent) WatchMsgItem::AddLine(row, *chatItemParent, message, rowsHeight_);
}

void FriendChatBoard::OnSendClick() {
  const std::string text = input ? input->text() : "";
  if (!WatchMsgItem::Sendable(text)) return;
  JObject param;
  param.Add("uid", player.id);
  param.Add("msg", text);
  // Nothing is shown until the server accepts the message: a failure adds no row and leaves the
  // typed text in the input for another try.
  SocialReq<FriendChatBoard>(this, "Friend.SendMsg", param, [](FriendChatBoard& board, const RPCResp& resp) {
    if (!resp.Success()) return;
    const int64_t now = TimeUtil::Timestamp();
    if (now - board.lastTime > Defines::ChatIdleTime) board.AddTime(now);
    board.lastTime = now;
    if (board.input) board.input->SetText("");
    // The row is built from the reply, not from the typed text; the own user and avatar are then
    // set on it.
    JObject message = resp.Ret.OptObject();
    IClient* client = IClient::Ins();
    if (const auto me = client ? client->Player().Me() : nullptr) message.Set("user", me->ToJson());
    message.Set("avatar", MyAvatar());
    board.AddRow(board.mineMsgItem, message);
    board.MoveToBottomSoon();
  });
}

void FriendChatBoard::OnRecvChat(const ClientEvent&, const ClientEvent::Args& args) {
  const auto* call = args.empty() ? nullptr : std::any_cast<OriPlugin::RPC::RPCReqPtr>(&args[0]);
  if (!call || !*call) return;
  // Works on a copy, so the avatar set below does not get into the request that other listeners of
  // this event also receive.
  JObject message = (*call)->Param.Copy();
  // A message from someone else only raises a tip and adds no row. A missing sender id reads as -1
  // and is treated the same way, unless the open player's id is -1.
  if (message["user"]["id"].OptInt(-1) != player.id)
    return CommonTip::Show(LocalizedUtil::t("MOD_FRIEND_ON_RECV_CHAT"));
  message.Set("avatar", player.avatar);
  AddRow(oppMsgItem, message);
  MoveToBottomSoon();
}

// The page can be destroyed during the 0.1 s wait, so the step holds a Ref and tests it.
void FriendChatBoard::MoveToBottomSoon() {
  Engine::Steps::WaitSeconds(this, 0.1f, [self = Engine::Ref<FriendChatBoard>(this)] {
    if (self) self->MoveToBottom();
  });
}

void FriendChatBoard::MoveToBottom() {
  if (scrollBar) TweenScrollPosition::Begin(scrollBar.Get(), 0.2f, 0);
}

void FriendChatBoard::Register() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<WatchMsgItem>("UI.WatchMsgItem")
      .Setting("avatar", &WatchMsgItem::avatar)
      .Setting("msg", &WatchMsgItem::msg)
      .Setting("nickname", &WatchMsgItem::nickname);
  ComponentFactory::Register<FriendChatBoard>("OriUI.FriendChatBoard")
      .Setting("input", &FriendChatBoard::input)
      .Setting("sendBtn", &FriendChatBoard::sendBtn)
      .Setting("oppMsgItem", &FriendChatBoard::oppMsgItem)
      .Setting("mineMsgItem", &FriendChatBoard::mineMsgItem)
      .Setting("timeMsgItem", &FriendChatBoard::timeMsgItem)
      .Setting("chatItemParent", &FriendChatBoard::chatItemParent)
      .Setting("scrollBar", &FriendChatBoard::scrollBar)
      .Setting("nickname", &FriendChatBoard::nickname);
}

}  // namespace Shell
