/*
 * Shows the result of an online game and leads from there to the next one, back to the desk or out
 * to the lobby. Show passes the score changes, the reward and a delay through the menu stack to
 * OnUIShowArgs, which keeps them and hides the content; Appear fills and reveals it when the delay
 * is over. The buttons then work on the game screen below, through its desk panel and the server's
 * desk calls. Rank desks take a path of their own in restart and close.
 */
#include "screens/match/OnlineGameOverDialog.h"

#include <string>

#include "client/Client.h"
#include "client/Defines.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/AdSound.h"
#include "screens/match/GameBoard.h"
#include "screens/match/GameOverItem.h"
#include "screens/match/GameOverPlayerItem.h"
#include "screens/match/OnlineDesk.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/ModMenu.h"
#include "ui/util/UiGrey.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;

AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }

void SetShown(Engine::GameObject* node, bool shown) {
  if (node) node->SetActive(shown);
}

const DeskInfo* Desk() {
  const GameBoard* board = GameBoard::Ins();
  return board ? board->deskInfo.get() : nullptr;
}

bool RankDesk() { return Desk() && Desk()->mode == OnlineGameMode::Rank; }

StatParams ModeParam() { return {{"模式", Desk() ? ::Name(Desk()->mode) : std::string()}}; }

// Nothing waits for the reply: the callback is null, though the busy indicator still covers the
// screen.
void Send(const char* action, const JObject& param) {
  if (Client::Ins()) Client::Ins()->Network->Req(action, param, true, nullptr);
}

// Goes back only if the game screen is still on the stack; otherwise the stack stays as it is and
// the caller carries on.
void BackToGameBoard() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (menu && GameBoard::Group && menu->Contains(*GameBoard::Group)) menu->BackTo(GameBoard::Group, true);
}

OnlineGamePanel* Panel() {
  GameBoard* board = GameBoard::Ins();
  return board && board->online() ? board->online()->Panel() : nullptr;
}

void ShowPanel() {
  GameBoard* board = GameBoard::Ins();
  if (board && board->onlinePanel) board->onlinePanel->SetActive(true);
}
}  // namespace

void OnlineGameOverDialog::Show(std::vector<int> changes, int value, float delay) {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins())
    menu->Overlay({"UI/OnlineGameOverDialog"}, {std::move(changes), value, delay});
}

// Appear reads entries 0 and 1 without a check, so a short list is filled up with zeros: {5}
// becomes {5, 0} and an empty one {0, 0}. The index is the side, not who is the local player.
std::vector<int> OnlineGameOverDialog::BySide(std::vector<int> changes) {
  if (changes.size() < 2) changes.resize(2, 0);
  return changes;
}

void OnlineGameOverDialog::OnUIShowArgs(std::vector<int> changes, int value, float delay) {
  // Takes the focus from the board, so that the remote does not move on it beneath the dialog.
  if (CChess* chess = CChess::Ins())
    if (CChessBoard* board = chess->Board.Get()) board->SetFocusEnable(false);
  _startReward = 0;
  scoreChange = BySide(std::move(changes));
  reward = _finalReward = value;
  SetShown(content.Get(), false);
  // A wait left from an earlier show would otherwise reveal the content before the new delay is
  // over.
  appear_.Cancel();
  appear_ = Engine::Steps::WaitSeconds(this, delay, [this] { Appear(); });
  if (Client::Ins() && Client::Ins()->Analytcs) Client::Ins()->Analytcs->SetValid();
}

void OnlineGameOverDialog::Appear() {
  if (watchAddCoinLabel) watchAddCoinLabel->SetText(LocalizedUtil::t("LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW"));
  const CChess* chess = CChess::Ins();
  const bool draw = chess && chess->Result == GameResult::Draw;
  const bool won = chess && CChess::gameInfo && chess->WinSide == CChess::gameInfo->MySide;
  // The draw is tested first and shuts out the other two, so exactly one of the three results is
  // shown whatever WinSide holds after a draw.
  SetShown(drawObj ? drawObj->gameObject() : nullptr, draw);
  SetShown(winObj ? winObj->gameObject() : nullptr, !draw && won);
  SetShown(loseObj ? loseObj->gameObject() : nullptr, !draw && !won);
  SetShown(content.Get(), true);
  if (const GameBoard* board = GameBoard::Ins()) {
    const PlayerInfoItem* left = board->GetPlayerItemBySide(0);
    const PlayerInfoItem* right = board->GetPlayerItemBySide(1);
    // Left is side 0 and right is side 1, matching the order of scoreChange.
    if (leftPlayer && left) leftPlayer->SetDataWithScoreChange(left->Info(), scoreChange[0]);
    if (rightPlayer && right) rightPlayer->SetDataWithScoreChange(right->Info(), scoreChange[1]);
  }
  if (AdsModule* ads = Ads()) ads->ShowInter("tool3", PauseMusicForAd(), ResumeMusicAfterAd());
  // to_string brings its own minus sign, so only the plus is added: 20 shows as +20, 0 as 0 and
  // -20 as -20.
  if (coinAddLabel) coinAddLabel->SetText((reward >= 1 ? "+" : "") + std::to_string(reward));
  SetShown(goCoin.Get(), !RankDesk());
}

void OnlineGameOverDialog::OnRestartClick() {
  StatEvent::联机结算_重新开始.Trigger(ModeParam());
  // Read before going back, so the choice rests on the desk the result belongs to.
  const bool rank = RankDesk();
  BackToGameBoard();
  OnlineGamePanel* panel = Panel();
  if (!panel) return;
  if (rank) {
    panel->OnChangeDeskClick();
    return;
  }
  // The finished game is cleared and the panel shown before the ready click, which belongs to a
  // desk waiting for its next game. A rank desk looks for another desk instead and returns above.
  if (CChess* chess = CChess::Ins()) chess->Clean();
  ShowPanel();
  panel->OnChangeReadyClick();
}

void OnlineGameOverDialog::OnCloseClick() {
  StatEvent::联机结算_关闭.Trigger(ModeParam());
  // At a rank desk closing means leaving: the server is told first, then the lobby is tried and
  // the main menu is the fallback. At other desks the player keeps the seat and only stops being
  // ready.
  if (RankDesk()) {
    Send("Desk.Leave", {});
    if (OnlineDesk::BackToLobby && OnlineDesk::BackToLobby()) return;
    Shell::ModMenu* menu = Shell::ModMenu::Ins();
    if (menu && Shell::MainBoard::Group) menu->BackTo(Shell::MainBoard::Group, true);
    return;
  }
  BackToGameBoard();
  if (CChess* chess = CChess::Ins()) chess->Clean();
  JObject param;
  param.Set("ready", false);
  // The withdrawal goes out before AutoReady runs below; sent after it, it would undo a ready mark
  // made there.
  Send("Desk.ChangeReady", param);
  ShowPanel();
  if (GameBoard* board = GameBoard::Ins()) {
    for (PlayerInfoItem* card : {board->playerInfoItemBottom.Get(), board->playerInfoItemTop.Get()})
      if (card) card->SetPlayer(card->Info());
  }
  if (OnlineGamePanel* panel = Panel()) panel->AutoReady();
}

void OnlineGameOverDialog::OnAdClick() {
  AdsModule* ads = Ads();
  if (!ads || !ads->IsVideoReady("")) {
    Shell::CommonTip::Show(LocalizedUtil::t("No_Video_See"));
    return;
  }
  if (GameBoard* board = GameBoard::Ins())
    if (board->eventState) board->eventState->over_ad();
  ads->ShowVideo("tool1", PauseMusicForAd(),
                 ResumeMusicAfterAd([self = Engine::Ref<OnlineGameOverDialog>(this)](const auto& answer) {
                   // The dialog may be gone when the video ends. The lambda holds a reference it
                   // can test instead of a bare this, and an answer that comes too late is
                   // dropped.
                   if (self) self->OnAdVideoFinish(answer);
                 }));
}

void OnlineGameOverDialog::OnAdVideoFinish(const JObject& result) {
  // A missing Status counts as a video not finished, so no coins are given.
  if (!result["Status"].OptBool(false)) return;
  StatEvent::联机结算_关闭.Trigger(ModeParam());
  if (Client::Ins() && Client::Ins()->Player) Client::Ins()->Player->AddCoinByLocalAd(Defines::WatchLocalCoin);
  // The coins are added before this test, so a layout without the button still pays them.
  if (!adBtn) return;
  OriUI::UiGrey::SetBtnDisableGrey(adBtn.Get(), false);
  // 50 / 255 is about 0.2 per channel at full opacity, so the button looks dark but not
  // transparent.
  if (auto* image = adBtn->GetComponent<Engine::Image>()) image->SetColor({50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1});
}

void OnlineGameOverDialog::OnShareClick() { Shell::CommonTip::Show(LocalizedUtil::t("MAIN_BOARD_ON_SHOP_CLICK")); }

// Template buttons find these handlers by name, so a new one has to be listed here as well. The
// three argument names follow the order in which Show packs the values.
void OnlineGameOverDialog::Register() {
  Engine::Reflection::Class<OnlineGameOverDialog>("Match.OnlineGameOverDialog")
      .Method("OnUIShowArgs", &OnlineGameOverDialog::OnUIShowArgs, {"scoreChange", "reward", "delay"})
      .Method("OnRestartClick", &OnlineGameOverDialog::OnRestartClick)
      .Method("OnCloseClick", &OnlineGameOverDialog::OnCloseClick)
      .Method("OnAdClick", &OnlineGameOverDialog::OnAdClick)
      .Method("OnShareClick", &OnlineGameOverDialog::OnShareClick);
}

}  // namespace Match
