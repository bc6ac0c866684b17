/*
 * Runs the ready and change-desk buttons of an online desk by sending requests to the server and
 * showing the outcome on the player cards of the GameBoard. The panel holds no desk state: the
 * ready flag lives on the bottom card and the room rules in CChess::gameInfo, so both are read
 * again when needed. Readying first passes the coin check, which can leave the desk, so callers
 * stop when it returns false. A desk change lays the new desk out on the board from inside a black
 * fade.
 */
#include "screens/match/OnlineGamePanel.h"

#include <exception>

#include "client/Client.h"
#include "client/PlayerModule.h"
#include "core/CChess.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/TimeOption.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/match/GameBoard.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonTip.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

StatParams ModeParam() {
  const auto mode = CChess::Ins() ? CChess::Ins()->DeskMode() : std::nullopt;
  return {{"模式", mode ? ::Name(*mode) : std::string()}};
}

void SendReady(bool ready, std::function<void(const OriPlugin::RPC::RPCResp&)> onDone) {
  if (!Client::Ins()) return;
  JObject param;
  param.Set("ready", ready);
  Client::Ins()->Network->Req("Desk.ChangeReady", param, true, std::move(onDone));
}
}  // namespace

GameBoard* OnlineGamePanel::Board() const { return GameBoard::Ins(); }

// The two buttons depend on the room's AutoReady, not on matching; without a gameInfo they are
// shown.
void OnlineGamePanel::SetMatching(bool matching) {
  SetShown(oppMatchingNode.Get(), matching);
  const bool buttons = !(CChess::gameInfo && CChess::gameInfo->AutoReady);
  SetShown(changeDeskNode.Get(), buttons);
  SetShown(changeReadyNode.Get(), buttons);
}

bool OnlineGamePanel::CheckBambooEnough() {
  const Client* client = Client::Ins();
  const TimeOption* option = CChess::gameInfo ? CChess::gameInfo->timeOption : nullptr;
  // Summed in 64 bits so two large ints cannot overflow. A ticket of 100 with a stake of 500 needs
  // 600: 600 coins pass, 599 do not. Without a time option the need is 0, yet a missing client or
  // player still fails.
  const int64_t need = option ? int64_t{option->Ticket} + option->Stake : 0;
  if (client && client->Player && client->Player->Coin() >= need) return true;
  Shell::CommonTip::Show(LocalizedUtil::t("COIN_NOT_ENOUGH"));
  if (GameBoard* board = Board()) board->OnBackClick();
  return false;
}

void OnlineGamePanel::AutoReady() {
  GameBoard* board = Board();
  if (!board || !CChess::gameInfo || !CChess::gameInfo->AutoReady || !CheckBambooEnough()) return;
  // The timers are hidden here because SetReady only stops the count and leaves the timer node
  // shown.
  for (PlayerInfoItem* card : {board->playerInfoItemBottom.Get(), board->playerInfoItemTop.Get()})
    if (card) card->SetReadyTimer(false);
  if (board->playerInfoItemBottom) board->playerInfoItemBottom->SetReady(true);
  SendReady(true, nullptr);
}

void OnlineGamePanel::OnChangeReadyClick() {
  GameBoard* board = Board();
  if (!board || !board->playerInfoItemBottom || !CheckBambooEnough()) return;
  PlayerInfoItem* bottom = board->playerInfoItemBottom.Get();
  const bool ready = !bottom->Ready();
  // The card flips before the server answers, so the next click toggles from the new state.
  bottom->SetReady(ready);
  SendReady(ready, [self = Engine::Ref<OnlineGamePanel>(this), ready](const OriPlugin::RPC::RPCResp& resp) {
    GameBoard* board = self ? self->Board() : nullptr;
    if (!board || !resp.Success()) return;
    (ready ? StatEvent::联机对战_准备 : StatEvent::联机对战_取消准备).Trigger(ModeParam());
    PlayerInfoItem* top = board->playerInfoItemTop.Get();
    if (!top) return;
    const auto& opponent = top->Info();
    // The opponent's countdown starts when this side is ready and a real player sits opposite who
    // is not. An empty seat carries id -1 and is not waited for.
    const bool waitFor = ready && opponent && opponent->id >= 1 && !top->Ready();
    const bool autoReady = CChess::gameInfo && CChess::gameInfo->AutoReady;
    if (waitFor) top->SetReadyTimer(!autoReady);
    else if (!ready) top->SetReadyTimer(false);
  });
}

void OnlineGamePanel::OnChangeDeskClick() {
  if (!Client::Ins()) return;
  Client::Ins()->Network->Req("Desk.ChangeDesk", {}, true, [self = Engine::Ref<OnlineGamePanel>(this)](
                                                                const OriPlugin::RPC::RPCResp& resp) {
    if (!self || !resp.Success()) return;
    StatEvent::联机对战_换桌.Trigger(ModeParam());
    std::shared_ptr<DeskInfo> desk;
    try {
      desk = std::make_shared<DeskInfo>(resp.Ret.AsObject());
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Desk.ChangeDesk: ") + e.what());
      return;
    }
    Shell::Black::FadeOutIn(kChangeDeskFade, [desk] {
      // Looked up inside the callback because the board may have gone since the request was sent.
      GameBoard* board = GameBoard::Ins();
      if (board) board->OnUIShowArgs(board->gameInfo, desk);
    }, {});
  });
}

void OnlineGamePanel::Register() {
  Engine::Reflection::Class<OnlineGamePanel>("Match.OnlineGamePanel")
      .Method("OnChangeReadyClick", &OnlineGamePanel::OnChangeReadyClick)
      .Method("OnChangeDeskClick", &OnlineGamePanel::OnChangeDeskClick);
}

}  // namespace Match
