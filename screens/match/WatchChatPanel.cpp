/*
 * Shows spectators' messages and game results as lines in one scrolling list, and sends the
 * player's own text. A sent text is not added locally; it appears when the server's call reaches
 * OnWatchChatMsg. ShowMessage and OnGameOver both add their line through AddLine and then ask for
 * a scroll to the bottom. The panel listens from OnEnable to OnDisable, so a disabled one gains no
 * lines.
 */
#include "screens/match/WatchChatPanel.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "client/Client.h"
#include "client/NetworkModule.h"
#include "core/CChess.h"
#include "core/DeskInfo.h"
#include "core/services/IClient.h"
#include "core/services/IPlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/TimedSteps.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/WsClient.h"
#include "screens/match/MatchNet.h"
#include "screens/match/WatchBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/TweenScrollPosition.h"
#include "screens/shell/WatchMsgItem.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCReqPtr;

// Used both to register and to remove the handler, so the two names cannot drift apart.
constexpr const char* kChatHandler = "OnWatchChatMsg";

OriPlugin::RPC::WsClient* Ws() {
  const Client* client = Client::Ins();
  return client && client->Network ? client->Network->Ws() : nullptr;
}

int MyId() {
  IClient* client = IClient::Ins();
  const auto me = client ? client->Player().Me() : nullptr;
  return me ? me->id : -1;
}
}  // namespace

std::span<const OriPlugin::RPC::RPCInvoke<WatchChatPanel>> WatchChatPanel::RPCInvokes() {
  static const std::array<OriPlugin::RPC::RPCInvoke<WatchChatPanel>, 1> kInvokes{{
      {kChatHandler, &WatchChatPanel::OnWatchChatMsg},
  }};
  return kInvokes;
}

std::string WatchChatPanel::SideName(int side) {
  if (side == 1) return LocalizedUtil::t("GAME_OVER_ITEM_GET_SIDE_NAME");
  if (side == 0) return LocalizedUtil::t("GAME_OVER_ITEM_GET_SIDE_NAME_1");
  throw std::invalid_argument(LocalizedUtil::t("GAME_OVER_ITEM_GET_SIDE_NAME_2") + std::to_string(side));
}

std::string WatchChatPanel::ResultText(GameResult result, int winSide) {
  switch (result) {
    case GameResult::Mate: return LocalizedUtil::t("WATCH_CHAT_PANEL_ON_GAME_OVER", SideName(winSide));
    // A draw names no side, so winSide may hold anything here.
    case GameResult::Draw: return LocalizedUtil::t("WATCH_CHAT_PANEL_ON_GAME_OVER_1");
    // The loser is 1 - winSide: with winSide 1, a timeout names side 0. A winSide of -1 would give
    // 2, for which SideName throws.
    case GameResult::Timeout: return LocalizedUtil::t("GAME_OVER_ITEM_ON_ENABLE_2", SideName(1 - winSide));
    case GameResult::GiveUp: return LocalizedUtil::t("GAME_OVER_ITEM_ON_ENABLE_4", SideName(1 - winSide));
    case GameResult::Leave: return LocalizedUtil::t("GAME_OVER_ITEM_ON_ENABLE_3", SideName(1 - winSide));
    default: return "";
  }
}

void WatchChatPanel::Awake() {
  if (!sendBtn) return;
  sendBtn->onClick.AddListener([self = Engine::Ref<WatchChatPanel>(this)] {
    if (self) self->OnSendClick();
  });
}

void WatchChatPanel::OnEnable() {
  end_ = CChess::EvtGameEnd.Register([this](const ClientEvent&, const ClientEvent::Args&) { OnGameOver(); });
  // The spectator screen registers its handlers under "Desk" too; this adds the chat handler
  // beside them.
  if (auto* ws = Ws()) ws->Router.Register("Desk", *this);
}

// Only the own handler goes: the screen's desk handlers stay while it is covered.
void WatchChatPanel::OnDisable() {
  CChess::EvtGameEnd.Remove(end_);
  end_ = 0;
  if (auto* ws = Ws()) ws->Router.Remove("Desk", kChatHandler);
}

void WatchChatPanel::OnSendClick() {
  const std::string text = input ? input->text() : "";
  if (!Shell::WatchMsgItem::Sendable(text)) return;
  JObject param;
  param.Add("msg", text);
  // The reply is not looked at: the input is emptied at once, whether or not the message gets
  // through.
  Req("Desk.SendWatchChat", param, true, nullptr);
  const WatchBoard* screen = WatchBoard::Ins();
  const DeskInfo* desk = screen ? screen->deskInfo.get() : nullptr;
  StatEvent::观战_聊天.Trigger({{"模式", desk ? ::Name(desk->mode) : std::string()}});
  input->SetText("");
}

void WatchChatPanel::OnWatchChatMsg(const RPCReqPtr& req) { ShowMessage(req->Param); }

void WatchChatPanel::ShowMessage(const JObject& payload) {
  // The avatar is added to a copy, so the request's own parameters stay as they came.
  JObject message = payload.Copy();
  // A message without a user id counts as 0 and a missing player as -1, so the two do not match
  // and the line takes the other spectators' template.
  const bool mine = message["user"]["id"].OptInt(0) == MyId();
  message.Set("avatar", message["user"]["avatar"]);
  AddLine(mine ? mineMsgItem : oppMsgItem, message);
  MoveToBottomSoon();
}

void WatchChatPanel::OnGameOver() {
  const CChess* chess = CChess::Ins();
  if (!chess) return;
  std::string result;
  try {
    // A side that SideName rejects is logged and no end line appears. A result ResultText has no
    // case for gives an empty text, and the line is still added.
    result = ResultText(chess->Result, chess->WinSide);
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what(), this);
    return;
  }
  JObject line;
  line.Add("msg", LocalizedUtil::t("WATCH_CHAT_PANEL_ON_GAME_OVER_2", result));
  AddLine(systemMsgItem, line);
  MoveToBottomSoon();
}

void WatchChatPanel::AddLine(const std::shared_ptr<Engine::Template>& line, const JObject& data) {
  // All three templates share linesHeight_, so own, other and system lines stack in one column.
  // Without a parent the line is dropped.
  if (chatItemParent) Shell::WatchMsgItem::AddLine(line, *chatItemParent, data, linesHeight_);
}

void WatchChatPanel::MoveToBottomSoon() {
  // The scroll starts 0.1 s after the line is added and takes 0.2 s, so the list comes to rest
  // about 0.3 s after a message.
  Engine::Steps::WaitSeconds(this, kScrollDelay, [self = Engine::Ref<WatchChatPanel>(this)] {
    if (self && self->scrollbar) Shell::TweenScrollPosition::Begin(self->scrollbar.Get(), kScrollTime, 0);
  });
}

void WatchChatPanel::Register() {
  // The strings are the names the fields are set by, so renaming a field must leave its string
  // unchanged.
  Engine::ComponentFactory::Register<WatchChatPanel>("Match.WatchChatPanel")
      .Setting("input", &WatchChatPanel::input)
      .Setting("oppMsgItem", &WatchChatPanel::oppMsgItem)
      .Setting("mineMsgItem", &WatchChatPanel::mineMsgItem)
      .Setting("systemMsgItem", &WatchChatPanel::systemMsgItem)
      .Setting("chatItemParent", &WatchChatPanel::chatItemParent)
      .Setting("scrollbar", &WatchChatPanel::scrollbar)
      .Setting("sendBtn", &WatchChatPanel::sendBtn);
}

}  // namespace Match
