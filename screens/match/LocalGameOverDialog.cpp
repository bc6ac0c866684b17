/*
 * Runs the result dialog of an offline match. OnUIShowArgs stores the reward and hides the
 * content; after a short delay Appear chooses the buttons and result node, plays the sound, calls
 * the matching hook and starts the count that Update carries on. The outcome is read from the
 * current CChess and its gameInfo, while the result nodes also depend on the mode passed in. The
 * ways out return to the match screen on the stack and report to its hooks.
 */
#include "screens/match/LocalGameOverDialog.h"

#include <cmath>
#include <string>

#include "client/Client.h"
#include "client/Defines.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/GameInfo.h"
#include "core/screens/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/AdSound.h"
#include "screens/match/GameBoard.h"
#include "screens/match/GameOverItem.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "ui/util/UiGrey.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }

void SetShown(const Engine::Ref<Engine::GameObject>& node, bool shown) {
  if (node) node->SetActive(shown);
}
void SetShown(const Engine::Ref<GameOverItem>& node, bool shown) {
  if (node) node->gameObject()->SetActive(shown);
}

// Does nothing when the match screen's group is not on the stack, so the stack is never asked to
// go back to a group it lacks.
void BackToGameBoard() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (menu && GameBoard::Group && menu->Contains(*GameBoard::Group)) menu->BackTo(GameBoard::Group, true);
}
}  // namespace

void LocalGameOverDialog::Show(int reward, GameMode gameMode) {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Overlay({"UI/LocalGameOverDialog"}, {reward, gameMode});
}

void LocalGameOverDialog::OnUIShowArgs(int value, GameMode mode) {
  if (CChess* chess = CChess::Ins())
    if (CChessBoard* board = chess->Board.Get()) board->SetFocusEnable(false);
  gameMode = mode;
  _startReward = 0;
  reward = _finalReward = value;
  // Keeps Update idle until Appear, so the count does not run behind the hidden content.
  counting_ = false;
  if (content) content->SetActive(false);
  // Drops a wait still pending from an earlier showing, so that it cannot reveal the dialog early.
  appear_.Cancel();
  appear_ = Engine::Steps::WaitSeconds(this, kAppearDelay, [this] { Appear(); });
  if (Client::Ins() && Client::Ins()->Analytcs) Client::Ins()->Analytcs->SetValid();
}

bool LocalGameOverDialog::Won() const {
  const CChess* chess = CChess::Ins();
  return chess && CChess::gameInfo && chess->WinSide == CChess::gameInfo->MySide;
}

// A solved endgame level offers either the next level or the way back, depending on whether it
// came from a share; the two are never offered together.
bool LocalGameOverDialog::SolvedLevel(bool fromShare) const {
  return CChess::gameInfo && CChess::gameInfo->Mode == GameMode::LocalEndGame && Won() &&
         CChess::gameInfo->FromShare == fromShare;
}

bool LocalGameOverDialog::IsNextbtnShow() const { return SolvedLevel(false); }
bool LocalGameOverDialog::IsBackBtnShow() const { return SolvedLevel(true); }

void LocalGameOverDialog::Appear() {
  _timer = 0;
  counting_ = true;
  SetShown(shareBtn, false);
  // Replay gives way only to the next-level button: a solved shared level shows replay and back.
  SetShown(restartBtn, !IsNextbtnShow());
  SetShown(nextBtn, IsNextbtnShow());
  SetShown(backBtn, IsBackBtnShow());
  ShowResultNodes();
  // The match screen's own next-level button is switched too, so it is right once this dialog is
  // closed.
  if (GameBoard* screen = GameBoard::Ins())
    if (screen->nextLevel) screen->nextLevel->SetActive(IsNextbtnShow());
  PlayResult();
  if (content) content->SetActive(true);
  if (AdsModule* ads = Ads()) ads->ShowInter("tool3", PauseMusicForAd(), ResumeMusicAfterAd());
}

// At most one node is shown. With mySide 1, winSide 1 shows the win node and 0 the lose node; -1
// matches neither, so an unknown winner shows nothing. Two-player games name the winning side
// instead.
void LocalGameOverDialog::ShowResultNodes() {
  const CChess* chess = CChess::Ins();
  const bool draw = chess && chess->Result == GameResult::Draw;
  const int winSide = chess ? chess->WinSide : -1;
  const int mySide = CChess::gameInfo ? CChess::gameInfo->MySide : 0;
  const bool vsComputer = gameMode == GameMode::LocalAi || gameMode == GameMode::LocalEndGame;
  const bool pvp = gameMode == GameMode::LocalPvp;
  SetShown(drawNode, draw);
  SetShown(localWinNode, !draw && vsComputer && winSide == mySide);
  SetShown(localLoseNode, !draw && vsComputer && winSide == 1 - mySide);
  SetShown(redWinNode, !draw && pvp && winSide == 1);
  SetShown(blackWinNode, !draw && pvp && winSide == 0);
}

void LocalGameOverDialog::PlayResult() {
  const CChess* chess = CChess::Ins();
  GameEventState* hooks = Hooks();
  // The draw is tested first because Won compares only the sides and does not look at the result.
  if (chess && chess->Result == GameResult::Draw) {
    AudioManager::PlaySfx(chess->res.sfxDraw);
    if (hooks) hooks->draw();
  } else if (Won()) {
    if (chess) AudioManager::PlaySfx(chess->res.sfxWin);
    if (hooks) hooks->win();
  } else {
    if (chess) AudioManager::PlaySfx(chess->res.sfxLose);
    if (hooks) hooks->lose();
  }
}

void LocalGameOverDialog::Update() {
  if (!counting_) return;
  _timer += Engine::Time::DeltaTime();
  if (_timer <= 0 || !coinAddLabel) return;
  const float blend = std::min(_timer / kCountSeconds, 1.0f);
  // Example: a reward of 25 at 0.25 s gives blend 0.5 and 12.5, shown as +12; from 0.5 s on it
  // stays +25.
  const int v = static_cast<int>(std::floor(_startReward + (_finalReward - _startReward) * blend));
  if (v <= _finalReward) coinAddLabel->SetText("+" + std::to_string(v));
}

GameEventState* LocalGameOverDialog::Hooks() {
  GameBoard* screen = GameBoard::Ins();
  return screen ? screen->eventState.get() : nullptr;
}

void LocalGameOverDialog::OnAdClick() {
  AdsModule* ads = Ads();
  if (!ads || !ads->IsVideoReady("")) {
    Shell::CommonTip::Show(LocalizedUtil::t("No_Video_See"));
    return;
  }
  if (GameEventState* hooks = Hooks()) hooks->over_ad();
  ads->ShowVideo("tool1", PauseMusicForAd(),
                 ResumeMusicAfterAd([self = Engine::Ref<LocalGameOverDialog>(this)](const auto& answer) {
                   if (self) self->OnLocalVideoPlayFinish(answer);
                 }));
}

void LocalGameOverDialog::OnLocalVideoPlayFinish(const OriPlugin::Data::Json::JObject& answer) {
  // A missing Status counts as false, so coins are added only for an answer that reports success.
  if (!answer["Status"].OptBool(false)) return;
  if (Client::Ins() && Client::Ins()->Player) Client::Ins()->Player->AddCoinByLocalAd(Defines::WatchLocalCoin);
  _timer = 0;
  if (adBtn) {
    // Disables the button after a paid-out video.
    OriUI::UiGrey::SetBtnDisableGrey(adBtn.Get(), false);
    if (auto* image = adBtn->GetComponent<Engine::Image>()) image->SetColor({50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1});
  }
}

// The board is brought back before the restart, so the new game does not start under the dialog.
void LocalGameOverDialog::OnRestart() {
  BackToGameBoard();
  if (CChess* chess = CChess::Ins()) chess->Restart();
  if (GameEventState* hooks = Hooks()) hooks->over_restart();
}

void LocalGameOverDialog::OnNextClick() {
  // The hooks are fetched before the stack changes and handed on to GoToNextLevel, which is
  // private to GameBoard and open to this class as a friend.
  GameEventState* hooks = Hooks();
  BackToGameBoard();
  GameBoard::GoToNextLevel(hooks);
}

void LocalGameOverDialog::OnCloseClick() {
  if (GameEventState* hooks = Hooks()) hooks->over_close();
  BackToGameBoard();
}

void LocalGameOverDialog::OnBackClick() { OnCloseClick(); }

void LocalGameOverDialog::Register() {
  // Makes the show method and the button handlers callable by name; the strings must stay in step
  // with whatever refers to them.
  Engine::Reflection::Class<LocalGameOverDialog>("Match.LocalGameOverDialog")
      .Method("OnUIShowArgs", &LocalGameOverDialog::OnUIShowArgs, {"reward", "gameMode"})
      .Method("OnRestart", &LocalGameOverDialog::OnRestart)
      .Method("OnNextClick", &LocalGameOverDialog::OnNextClick)
      .Method("OnBackClick", &LocalGameOverDialog::OnBackClick)
      .Method("OnCloseClick", &LocalGameOverDialog::OnCloseClick)
      .Method("OnAdClick", &LocalGameOverDialog::OnAdClick)
      .Method("OnShareClick", &LocalGameOverDialog::OnShareClick);
}

}  // namespace Match
