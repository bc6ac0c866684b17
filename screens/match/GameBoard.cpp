/*
 * Runs the game screen from opening to result for local, puzzle, online and replay games. Show
 * stores the game in CChess::gameInfo and covers the stack with the screen; OnUIShowArgs then
 * picks the event hooks for the mode and either starts the board itself or hands the desk to
 * OnlineDesk. The board reports start and end through CChess events, which are listened to only
 * while the screen is enabled, and the end leads to the reward and a result dialog. Server calls,
 * dialogs and fades answer later, so many of their callbacks hold a Ref and check it before
 * touching the screen.
 */
#include "screens/match/GameBoard.h"

#include <any>
#include <exception>
#include <string>

#include "client/Client.h"
#include "client/Defines.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CChessRecord.h"
#include "core/CChessUtil.h"
#include "core/DeskInfo.h"
#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/AdSound.h"
#include "screens/match/BoardFit.h"
#include "screens/match/ChatDialog.h"
#include "screens/match/DrawLimitNum.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/OnlineDesk.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/PresetPlace.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/DateTimeUtil.h"
#include "screens/shell/ModMenu.h"
#include "ui/util/UiGrey.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

// Null without a client, so callers test the module before using it.
AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }
PlayerModule* Player() { return Client::Ins() ? Client::Ins()->Player : nullptr; }

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowInterstitial(const std::string& placement) {
  if (AdsModule* ads = Ads()) ads->ShowInter(placement, PauseMusicForAd(), ResumeMusicAfterAd());
}

bool TvMode() { return Client::Ins() && Client::Ins()->Config && Client::Ins()->Config->TVMode(); }

// A friend's desk opens only through an invitation, a sent one or a resume.
bool Uninvited(const DeskInfo* desk) {
  // Only friend desks are checked. Without a friend module no invitation can be found, and the
  // desk counts as uninvited.
  if (!desk || desk->mode != OnlineGameMode::Friend) return false;
  const FriendModule* friends = Client::Ins() ? Client::Ins()->Friend : nullptr;
  return !friends || !friends->InviteBattleRooms.contains(desk->id);
}

void BackToGroup() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  // The group may have left the stack already, so it is looked up before going back to it.
  if (menu && GameBoard::Group && menu->Contains(*GameBoard::Group)) menu->BackTo(GameBoard::Group, true);
}
}  // namespace

// The hook looks up the screen's eventState when it is called, not now, because ChooseHooks puts
// in a new object for every game. The seat holds a plain reference to the screen and must not
// outlive it.
GameBoard::Seat::Seat(Match::GameBoard& screen) : screen_(screen) {
  eventState.firstStep = [&screen] {
    if (screen.eventState) screen.eventState->firstStep();
  };
}

::PlayerInfoItem* GameBoard::Seat::playerInfoItemTop() { return screen_.playerInfoItemTop.Get(); }

void GameBoard::Seat::RefreshOnline(const std::shared_ptr<DeskInfo>& desk) {
  if (screen_.online_) screen_.online_->RefreshOnline(desk);
}

GameBoard::GameBoard() = default;
GameBoard::~GameBoard() = default;

void GameBoard::Show(std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk) {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu || !info) return;
  // Set before the screen opens, so code that runs during opening already finds this game and its
  // desk.
  CChess::gameInfo = info;
  info->deskInfo = desk;
  Group = menu->Cover({"UI/GameBoard"}, false, {info, desk});
  // The screen may have closed itself while it opened.
  if (!menu->Contains(*Group)) return;
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void GameBoard::Awake() {
  PresetPlace::ApplyAll(gameObject());
  // Without a board area chess() stays null, and OnUIShowArgs then stops before starting anything.
  if (boardArea) chess_ = BoardFit::PlaceBoard(*boardArea);
}

CChess* GameBoard::chess() const { return chess_.Get(); }

// With MySide 1, side 1 is the bottom item and side 0 the top one. Without a board or a game every
// side gives the top item.
PlayerInfoItem* GameBoard::GetPlayerItemBySide(int side) const {
  const CChess* c = chess();
  const bool bottom = c && gameInfo && side == gameInfo->MySide;
  return bottom ? playerInfoItemBottom.Get() : playerInfoItemTop.Get();
}

void GameBoard::SetLevelName(const std::string& name) {
  if (levelNameText) levelNameText->SetText(name);
  if (levelNameText_en) levelNameText_en->SetText(name);
}

void GameBoard::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  seat_ = std::make_unique<Seat>(*this);
}

void GameBoard::OnUIShowArgs(std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk) {
  gameInfo = std::move(info);
  CChess* c = chess();
  if (!gameInfo || !c) return;
  // The hooks come first because starting the game below may already call them.
  ChooseHooks();
  ShowStartAds();
  // The screen closes itself here, before the board is cleaned or a desk is set up. Show notices
  // that its group is gone and leaves the banner off.
  if (gameInfo->Mode == GameMode::OnlinePvp && Uninvited(desk.get())) {
    if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
    return;
  }
  c->Clean();
  if (playerInfoItemBottom) playerInfoItemBottom->Configure(gameInfo->Mode != GameMode::ViewRecord, true, true);
  SetShown(menuBox.Get(), TvMode() || isPad);
  SetShown(nextLevel.Get(), false);
  CChess::EvtEnter.Trigger();
  if (gameInfo->Mode == GameMode::LocalEndGame)
    if (auto level = std::dynamic_pointer_cast<EndGameLevel>(gameInfo->Record)) SetLevelName(level->DisplayName());
  if (gameInfo->Mode == GameMode::OnlinePvp) {
    // The desk object is made once and set up again on later calls, until closing the screen drops
    // it.
    if (!online_) online_ = std::make_unique<OnlineDesk>(*this);
    online_->SetUp(desk);
  } else {
    SetShown(onlinePanel.Get(), false);
    if (playerInfoItemBottom) playerInfoItemBottom->SetPlayer(gameInfo->MyPlayer);
    if (playerInfoItemTop) playerInfoItemTop->SetPlayer(gameInfo->OppPlayer);
    c->StartGame(gameInfo);
  }
  RefreshCollect();
  Defines::EndUndoCostTip = true;
  Defines::UndoCostTip = true;
}

// Online games and replays take the default, the plain base hooks. A fresh object for each game
// means no hook state carries over from the one before.
void GameBoard::ChooseHooks() {
  switch (gameInfo->Mode) {
    case GameMode::LocalAi:
    case GameMode::LocalPvp:
      eventState = std::make_unique<LocalGameEventState>();
      break;
    case GameMode::LocalEndGame:
      eventState = std::make_unique<EndGameEventState>();
      break;
    default:
      eventState = std::make_unique<GameEventState>();
  }
}

// The first entry of a day only records the day; later ones that day show the advert.
void GameBoard::ShowStartAds() {
  PlayerModule* player = Player();
  const GameMode mode = gameInfo->Mode;
  if (!player || mode == GameMode::OnlinePvp || mode == GameMode::ViewRecord) return;
  const bool endGame = mode == GameMode::LocalEndGame;
  // Puzzles have a day stamp of their own, while AI games and local two-player games share the
  // other. A first puzzle of the day thus shows no advert even after several AI games.
  const int64_t stamp = endGame ? player->LastEnterLoaclEndGameTime() : player->LastEnterAIGameTime();
  const int64_t tonight = Shell::DateTimeUtil::ToNightStamp();
  // Client::Ins() needs no check of its own here: player came from it and is not null.
  const bool switchOn = Client::Ins()->Config && Client::Ins()->Config->ShowStartAds;
  if (stamp == tonight && switchOn) {
    ShowInterstitial("tool1");
  } else if (endGame) {
    player->SetLastEnterLoaclEndGameTime(tonight);
  } else {
    player->SetLastEnterAIGameTime(tonight);
  }
}

// The ids are kept so that OnDisable can remove exactly these two listeners; without that, a
// disabled screen would still react to games.
void GameBoard::OnEnable() {
  startListener_ = CChess::EvtStart.Register([this](const ClientEvent&, const ClientEvent::Args&) { onGameStart(); });
  // A failure here is logged and kept here, so the later listeners of the end still run.
  endListener_ = CChess::EvtGameEnd.Register([this](const ClientEvent&, const ClientEvent::Args& args) {
    try {
      onGameEnd(args);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("GameBoard: the game end failed: ") + e.what(), this);
    }
  });
}

void GameBoard::OnDisable() {
  CChess::EvtStart.Remove(startListener_);
  CChess::EvtGameEnd.Remove(endListener_);
  startListener_ = endListener_ = 0;
}

void GameBoard::onGameStart() {
  if (hitBtn) OriUI::UiGrey::SetBtnDisableGrey(hitBtn.Get(), true);
  SetShown(nextLevel.Get(), false);
  // A local two-player game leaves the piece pictures as they are, since they depend on which side
  // is the player's own.
  if (!gameInfo || gameInfo->Mode == GameMode::LocalPvp) return;
  if (online_ && gameInfo->Mode == GameMode::OnlinePvp) online_->OnGameStart();
  const bool black = gameInfo->MySide == 0;
  // For side 0, pictures 0 and 3 show and 1 and 2 hide; for the other side it is the reverse.
  for (size_t i = 0; i < goPieces.size(); ++i) SetShown(goPieces[i].Get(), (i == 0 || i == 3) == black);
}

void GameBoard::onGameEnd(const ClientEvent::Args& args) {
  CChess* c = chess();
  if (!c || !gameInfo) return;
  if (hitBtn) OriUI::UiGrey::SetBtnDisableGrey(hitBtn.Get(), false);
  const bool won = c->WinSide == c->MyPlayer().Side;
  // The online desk supplies its own reward. A replay passes through SettleReward as well, but no
  // coins are paid for that mode.
  const int reward = online_ && gameInfo->Mode == GameMode::OnlinePvp ? online_->OnGameEnd() : SettleReward(won);
  if (gameInfo->Mode == GameMode::OnlinePvp) ShowOnlineResult(args, reward);
  if (gameInfo->Mode == GameMode::ViewRecord || gameInfo->Mode == GameMode::OnlinePvp) return;
  // Whatever was opened over the board is left first, so the result dialog comes to stand directly
  // on the game screen.
  BackToGroup();
  LocalGameOverDialog::Show(reward, gameInfo->Mode);
}

// After a five or a time-out the board shows its end a little longer.
void GameBoard::ShowOnlineResult(const ClientEvent::Args& args, int reward) {
  const CChess* c = chess();
  // The pointer form of any_cast gives null for another type instead of throwing, so an end event
  // without a list of changes still opens the dialog, with an empty list.
  const auto* changes = args.size() == 1 ? std::any_cast<std::vector<int>>(&args[0]) : nullptr;
  const bool slow = c && (c->Result == GameResult::Mate || c->Result == GameResult::Timeout);
  BackToGroup();
  OnlineGameOverDialog::Show(changes ? *changes : std::vector<int>{}, reward, slow ? kSlowResult : kQuickResult);
}

int GameBoard::SettleReward(bool won) {
  const GameMode mode = gameInfo->Mode;
  const auto found = Defines::BattleReward.find(mode);
  // Entry 0 is the reward for a win, entry 1 for any other result. A mode missing from the table
  // gives 0.
  int reward = found == Defines::BattleReward.end() ? 0 : found->second[won ? 0 : 1];
  PlayerModule* player = Player();
  if (mode == GameMode::LocalAi) {
    if (won && player) {
      player->AddLocalCoin("win");
      player->SetCoin(player->Coin() + reward);
    }
  } else if (mode == GameMode::LocalEndGame) {
    auto level = std::dynamic_pointer_cast<EndGameLevel>(gameInfo->Record);
    // The order matters: Win is called only for a won game that has a level. If it returns false,
    // no coins are paid and the reward becomes 0, so the dialog doesn't promise any.
    if (won && level && level->Win() && player) {
      player->AddLocalCoin("win");
      player->SetCoin(player->Coin() + reward);
    } else {
      reward = 0;
    }
  }
  return reward;
}

void GameBoard::Update() {
  const bool tv = TvMode();
  // Releasing the mouse closes an open menu but never opens one. On a TV or pad the menu stays
  // shown, so this is skipped there.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Mouse0) && menuBox && menuBox->ActiveSelf() && !tv && !isPad)
    OnMenuClick();
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape) && !isShowDialog && !tv) OnBackClick();
}

void GameBoard::OnMenuClick() {
  // Releasing the mouse on the menu button can ask for a toggle both here and from Update.
  // Cancelling the waiting one leaves a single toggle; two would undo each other.
  menuTask_.Cancel();
  menuTask_ = Engine::Steps::WaitFrames(this, 1, [this] { ToggleMenu(); });
}

void GameBoard::ToggleMenu() {
  if (menuBox) menuBox->SetActive(!menuBox->ActiveSelf());
}

void GameBoard::OnResetClick() {
  if (!gameInfo) return;
  auto restart = [this] {
    // The restart runs while the screen is black, and by then the screen may have closed, hence
    // the Ref.
    Shell::Black::FadeOutIn(
        kRestartFade,
        [self = Engine::Ref<GameBoard>(this)] {
          if (!self) return;
          if (self->eventState) self->eventState->restart();
          if (CChess* c = self->chess()) c->Restart();
        },
        {});
  };
  // Puzzles and replays restart at once, without asking.
  if (gameInfo->Mode == GameMode::LocalEndGame || gameInfo->Mode == GameMode::ViewRecord) {
    restart();
    return;
  }
  Shell::CommonDialog::Confirm(LocalizedUtil::t("confirm_restart"), restart, nullptr);
}

void GameBoard::OnGiveUpClick() {
  if (!gameInfo || gameInfo->Mode != GameMode::OnlinePvp || !Client::Ins()) return;
  Shell::CommonDialog::Confirm(LocalizedUtil::t("GAME_BOARD_ON_GIVE_UP_CLICK"), [] {
    if (!Client::Ins()) return;
    Client::Ins()->Network->Req("Game.GiveUp", {}, true, [](const OriPlugin::RPC::RPCResp&) {
      const auto mode = CChess::Ins() ? CChess::Ins()->DeskMode() : std::nullopt;
      StatEvent::联机对战_认输.Trigger({{"模式", mode ? ::Name(*mode) : std::string()}});
    });
  }, nullptr);
}

void GameBoard::OnDrawClick() {
  CChess* c = chess();
  // At the limit the click does nothing, not even open the dialog.
  if (!c || !Client::Ins() || c->NowPlayer().DrawCount >= GameInfo::DrawLimit) return;
  Shell::CommonDialog::Confirm(LocalizedUtil::t("MakeSure_DrawGame"), [self = Engine::Ref<GameBoard>(this)] {
    if (!self || !Client::Ins()) return;
    Client::Ins()->Network->Req("Game.RequestDraw", {}, true, [self](const OriPlugin::RPC::RPCResp& resp) {
      CChess* c = self ? self->chess() : nullptr;
      if (!resp.Success() || !c) return;
      // Counted only after the server accepts the request, so a cancelled or failed one doesn't
      // use up a draw offer.
      c->NowPlayer().DrawCount += 1;
      if (DrawLimitNum* counter = DrawLimitNum::Ins()) counter->Refresh();
      Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_DRAW_CLICK"));
    });
  }, nullptr);
}

// The move the record gives, checked before any coin is asked for: a mode
// without a record, or a record at its end, refuses the hint for free.
void GameBoard::OnHintClick() {
  CChess* c = chess();
  PlayerModule* player = Player();
  if (!c || c->Busy || !gameInfo || !player) return;
  const std::optional<int> mv = gameInfo->Record ? gameInfo->Record->NextMove(c) : std::nullopt;
  if (!mv) {
    Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_HINT_CLICK_1"));
    return;
  }
  // Price and move are copied into the callbacks, so the player pays what the dialog showed and
  // gets the move that was checked.
  const int cost = Defines::TipCost;
  Shell::CommonDialog::Confirm(LocalizedUtil::t("GAME_BOARD_ON_HINT_CLICK", cost),
                               [self = Engine::Ref<GameBoard>(this), cost, mv = *mv] {
                                 PlayerModule* player = Player();
                                 if (!self || !player) return;
                                 // The payment answers later too, so the screen is checked once
                                 // more before the hint is given.
                                 player->CostCoin(cost, [self, mv](bool paid) {
                                   if (!self) return;
                                   if (paid) {
                                     self->PaidHint(mv);
                                     return;
                                   }
                                   AdsModule* ads = Ads();
                                   // The text for too few coins depends on whether a video is
                                   // ready to be watched instead.
                                   Shell::CommonTip::Show(LocalizedUtil::t(ads && ads->IsVideoReady("") ? "COIN_NOT_ENOUGH"
                                                                                                       : "No_Video_See"));
                                 });
                               },
                               nullptr);
}

void GameBoard::PaidHint(int mv) {
  if (PlayerModule* player = Player()) player->AddLocalCoin("hint");
  if (eventState) eventState->hint();
  CChess* c = chess();
  if (!c) return;
  // The low four bits of the square are x and the rest is y: square 115 is 7 * 16 + 3, so x is 3
  // and y is 7.
  const int sq = CChessUtil::MV2SQ(mv);
  Engine::Log::Info("Hint mv:" + std::to_string(mv) + " x, y:" + std::to_string(sq & 15) + ", " +
                        std::to_string(sq >> 4),
                    this);
  c->HintMove(mv);
}

void GameBoard::OnChatBtnClick() { ChatDialog::Show(); }

void GameBoard::OnShareClick() { Shell::CommonTip::Show(LocalizedUtil::t("MAIN_BOARD_ON_SHOP_CLICK")); }

void GameBoard::OnEndGameWxShareClick() { OnShareClick(); }

void GameBoard::RefreshCollect() {
  const bool replay = gameInfo && gameInfo->Mode == GameMode::ViewRecord;
  // A replay whose Collect was never set counts as not collected. In other modes both nodes are
  // hidden.
  const bool collected = replay && gameInfo->Collect.value_or(false);
  SetShown(collectNode.Get(), replay && !collected);
  SetShown(unCollectNode.Get(), replay && collected);
}

// Does nothing for a game without a record. onSuccess runs only if the server accepted and the
// screen still exists, which is why the callers' callbacks can use this without a check of their
// own.
void GameBoard::SendRecordCall(const char* action, std::function<void()> onSuccess) {
  if (!Client::Ins() || !gameInfo || !gameInfo->Record) return;
  OriPlugin::Data::Json::JObject param;
  param.Set("id", gameInfo->Record->RecordID);
  Client::Ins()->Network->Req(action, param, true,
                              [self = Engine::Ref<GameBoard>(this), onSuccess](const OriPlugin::RPC::RPCResp& resp) {
                                if (self && resp.Success()) onSuccess();
                              });
}

void GameBoard::OnCollectClick() {
  SendRecordCall("Record.Collect", [this] {
    StatEvent::复盘_收藏.Trigger();
    Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_COLLECT_CLICK"));
    // Changed only after the server agrees, so the two buttons never show a state it refused.
    gameInfo->Collect = true;
    RefreshCollect();
  });
}

void GameBoard::OnUnCollectClick() {
  SendRecordCall("Record.CancelCollect", [this] {
    StatEvent::复盘_取消收藏.Trigger();
    Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_UN_COLLECT_CLICK"));
    gameInfo->Collect = false;
    RefreshCollect();
  });
}

void GameBoard::OnRecordShareClick() {
  SendRecordCall("Record.Share", [] {
    StatEvent::复盘_棋谱墙分享.Trigger();
    Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_RECORD_SHARE_CLICK"));
  });
}

void GameBoard::OnNextLevelClick() {
  SetShown(nextLevel.Get(), false);
  BackToGroup();
  GoToNextLevel(eventState.get());
}

// The level after the current one under the black, or the chapter list after the last.
void GameBoard::GoToNextLevel(GameEventState* hooks) {
  // Called before the next level is looked up, so the hook also runs after the last level of a
  // chapter.
  if (hooks) hooks->over_nextLevel();
  // Uses the shared CChess::gameInfo rather than the screen's own, as the callback below does. A
  // record that is no puzzle level gives null and leads back like the last level.
  auto level = CChess::gameInfo ? std::dynamic_pointer_cast<EndGameLevel>(CChess::gameInfo->Record) : nullptr;
  std::shared_ptr<EndGameLevel> next = level ? level->NextLevel() : nullptr;
  if (!next) {
    if (BackToChapters) BackToChapters();
    else if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
    return;
  }
  Shell::Black::FadeOutIn(
      kNextLevelFade,
      [next] {
        // The name changes under the black, and the screen is looked up only then because it may
        // have closed during the fade.
        if (GameBoard* screen = GameBoard::Ins()) screen->SetLevelName(next->DisplayName());
        if (!CChess::gameInfo) return;
        // The record must be replaced before Restart, or the same level would begin again.
        CChess::gameInfo->Record = next;
        if (CChess* c = CChess::Ins()) c->Restart();
      },
      {});
}

void GameBoard::OnBackClick() {
  if (TvMode() && isShowDialog) return;
  if (!gameInfo) return;
  // Blocks Escape in Update while a dialog is open. Every path has to clear it again: online and
  // replay do so at once, the others through either answer of the dialog.
  isShowDialog = true;
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  switch (gameInfo->Mode) {
    case GameMode::OnlinePvp:
      // The leave request is sent before the screen closes, and its answer is not waited for.
      if (Client::Ins()) Client::Ins()->Network->Req("Desk.Leave", {}, true, nullptr);
      isShowDialog = false;
      if (menu) menu->Back(true);
      return;
    case GameMode::ViewRecord:
      if (menu) menu->Back(true);
      isShowDialog = false;
      return;
    default:
      AskLeave();
  }
}

void GameBoard::AskLeave() {
  const Engine::Ref<GameBoard> self(this);
  Shell::CommonDialog::Confirm(
      LocalizedUtil::t("Exit_Confirm"),
      [self] {
        // Both answers clear the flag; if one didn't, Escape would stay dead on this screen. The
        // advert comes only after the screen has gone back.
        if (self) self->isShowDialog = false;
        if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
        ShowInterstitial("tool2");
      },
      [self] {
        if (self) self->isShowDialog = false;
      });
}

void GameBoard::OnUIResume(bool fromCover) {
  SingleUiBehaviour::OnUIResume(fromCover);
  if (online_) online_->OnResume();
  // The screen asks for the banner again each time it comes back from under another one, as Show
  // does only for the opening.
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void GameBoard::OnUIClose() {
  if (AdsModule* ads = Ads()) ads->HideBanner();
  if (CChess* c = chess()) {
    // Stops the board's running tweens so they don't play on behind a closed screen.
    c->Tweener.Cancel();
    c->Tweener1.Cancel();
  }
  seat_.reset();
  online_.reset();
  SingleUiBehaviour::OnUIClose();
}

// Closing normally drops both objects already, and resetting an empty pointer does nothing. This
// covers a screen destroyed without being closed, since both were built with a reference to it.
void GameBoard::OnDestroy() {
  seat_.reset();
  online_.reset();
}

void GameBoard::Register() {
  // The methods are found by these strings, so a string must change together with whatever names
  // it. OnUIShowArgs lists its arguments in the order in which Show passes them.
  Engine::Reflection::Class<GameBoard>("Match.GameBoard")
      .Method("OnUIShowArgs", &GameBoard::OnUIShowArgs, {"gameInfo", "deskInfo"})
      .Method("OnMenuClick", &GameBoard::OnMenuClick)
      .Method("OnResetClick", &GameBoard::OnResetClick)
      .Method("OnGiveUpClick", &GameBoard::OnGiveUpClick)
      .Method("OnDrawClick", &GameBoard::OnDrawClick)
      .Method("OnHintClick", &GameBoard::OnHintClick)
      .Method("OnChatBtnClick", &GameBoard::OnChatBtnClick)
      .Method("OnShareClick", &GameBoard::OnShareClick)
      .Method("OnEndGameWxShareClick", &GameBoard::OnEndGameWxShareClick)
      .Method("OnCollectClick", &GameBoard::OnCollectClick)
      .Method("OnUnCollectClick", &GameBoard::OnUnCollectClick)
      .Method("OnRecordShareClick", &GameBoard::OnRecordShareClick)
      .Method("OnNextLevelClick", &GameBoard::OnNextLevelClick)
      .Method("OnBackClick", &GameBoard::OnBackClick);
}

}  // namespace Match
