/*
 * Keeps the undo button in step with the match and turns a click into the kind of undo the mode
 * allows. Match events registered in Awake lead to refresh, which picks the badge and the enabled
 * state by mode, while onClick branches on the same mode to take a move back directly, ask the
 * server or go through PaidUndo. Both look up Target afresh, so no player pointer is kept between
 * calls.
 */
#include "screens/match/UndoBtn.h"

#include <string>

#include "core/CChess.h"
#include "core/GameInfo.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/match/LocalUndoDialog.h"
#include "screens/match/PaidUndo.h"
#include "screens/shell/RedPoint.h"
#include "ui/util/UiGrey.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

// With no game info yet, the rules of LocalAi apply.
GameMode ModeNow() { return CChess::gameInfo ? CChess::gameInfo->Mode : GameMode::LocalAi; }
}  // namespace

void UndoBtn::Awake() {
  if (Engine::Button* button = Btn())
    button->onClick.AddListener([self = Engine::Ref<UndoBtn>(this)] {
      if (self) self->onClick();
    });
  Listen(CChess::EvtEnter, &UndoBtn::onEnter);
  for (ClientEvent* event : {&CChess::EvtStart, &CChess::EvtMove, &CChess::EvtUndo, &CChess::EvtGameEnd})
    Listen(*event, &UndoBtn::refresh);
  Listen(CChess::EvtGameEnd, &UndoBtn::onGameEnd);  // after its refresh
}

void UndoBtn::OnDestroy() {
  // Each registration is removed by the id it got, so the events hold no entry for a destroyed
  // button.
  for (const auto& [event, id] : listeners_) event->Remove(id);
  listeners_.clear();
}

void UndoBtn::Listen(ClientEvent& event, void (UndoBtn::*listener)(const ClientEvent&, const ClientEvent::Args&)) {
  const ClientEvent::ListenerId id =
      event.Register([self = Engine::Ref<UndoBtn>(this), listener](const ClientEvent& e, const ClientEvent::Args& a) {
        // Going through a Ref instead of this makes an event that reaches a destroyed button do
        // nothing.
        if (UndoBtn* btn = self.Get()) (btn->*listener)(e, a);
      });
  if (id != 0) listeners_.emplace_back(&event, id);
}

Engine::Button* UndoBtn::Btn() const { return gameObject()->GetComponent<Engine::Button>(); }

// Null until two players exist. In LocalPvp the target changes with NowPlayer; in the other modes
// forMe fixes it to one side.
CChessPlayer* UndoBtn::Target() const {
  CChess* chess = CChess::Ins();
  if (!chess || chess->Players.size() < 2) return nullptr;
  if (ModeNow() == GameMode::LocalPvp) return &chess->NowPlayer();
  return forMe ? &chess->MyPlayer() : &chess->MyPlayer().Opponent();
}

void UndoBtn::SetEnabled(bool enabled) const {
  if (Engine::Button* button = Btn()) OriUI::UiGrey::SetBtnDisableGrey(button, enabled);
}

void UndoBtn::ShowLeft(const CChessPlayer& target) const {
  if (!redPoint) return;
  // With a limit of 3 and one undo used the badge reads 2; from the third undo on it is hidden.
  const int left = UndoLimit - target.UndoCount;
  if (left > 0) redPoint->SetText(std::to_string(left));
  else HideBadge();
}

void UndoBtn::HideBadge() const {
  if (redPoint) redPoint->gameObject()->SetActive(false);
}

void UndoBtn::refresh(const ClientEvent&, const ClientEvent::Args&) {
  CChess* chess = CChess::Ins();
  CChessPlayer* target = Target();
  if (!chess || !target) return;
  switch (ModeNow()) {
    case GameMode::LocalPvp:
      HideBadge();
      SetEnabled(chess->TotalMoves() > 0);
      return;
    // The enabled state is left as it was, since onClick ignores clicks in this mode.
    case GameMode::ViewRecord:
      HideBadge();
      return;
    case GameMode::LocalEndGame:
      ShowLeft(*target);
      SetEnabled(target->Step() >= 1 && chess->State == GameState::Playing && chess->LocalEndStep > 0);
      return;
    default:  // LocalAi, OnlinePvp
      ShowLeft(*target);
      SetEnabled(target->Step() >= 1 && chess->State == GameState::Playing);
      return;
  }
}

void UndoBtn::onEnter(const ClientEvent&, const ClientEvent::Args&) {
  if (redPoint) redPoint->gameObject()->SetActive(ModeNow() != GameMode::OnlinePvp);
}

void UndoBtn::onGameEnd(const ClientEvent&, const ClientEvent::Args&) {
  CChess* chess = CChess::Ins();
  if (!chess) return;
  // Runs after refresh and overrides it. In LocalPvp refresh enables the button whenever moves
  // exist, so a game of 12 moves that ends by timeout has its button disabled only because this
  // comes second.
  const bool solved = ModeNow() == GameMode::LocalEndGame && chess->WinSide == chess->MyPlayer().Side;
  if (chess->Result == GameResult::Timeout || solved) SetEnabled(false);
}

void UndoBtn::onClick() {
  CChess* chess = CChess::Ins();
  CChessPlayer* target = Target();
  if (!chess || !target || chess->Busy) return;
  const GameMode mode = ModeNow();
  if (mode == GameMode::ViewRecord) return;
  // This mode returns before the limit check, so UndoLimit does not bound undos between two local
  // players.
  if (mode == GameMode::LocalPvp) {
    chess->UndoLastMove();
    return;
  }
  if (target->UndoCount >= UndoLimit) {
    CommonTip::Show(LocalizedUtil::t("ONLINE_UNDO_TIMES_UP"));
    return;
  }
  if (mode == GameMode::OnlinePvp) AskOnline(target->Side);
  else AskLocal(target->Side);
}

// The side is carried along instead of a player pointer, because the answer and the reply both
// come later, when the match may have changed.
void UndoBtn::AskOnline(int side) {
  CommonDialog::Confirm(LocalizedUtil::t("MakeSure_undoGame"), LocalizedUtil::t("COMMON_DIALOG"),
                        LocalizedUtil::t("MOD_NETWORK_START_2"), [self = Engine::Ref<UndoBtn>(this), side] {
    IClient* client = IClient::Ins();
    if (!client) return;
    client->Network().Req("Game.RequestUndo", {}, true, [self, side](const OriPlugin::RPC::RPCResp& resp) {
      CChess* chess = CChess::Ins();
      // The screen may have closed while the request was out.
      if (!resp.Success() || !self || !chess || side >= static_cast<int>(chess->Players.size())) return;
      // The count rises only on a successful reply, so a refused or failed request uses up
      // nothing. The refresh then brings the badge text up to date, from 3 to 2 after a first
      // undo.
      ++chess->Players[side].UndoCount;
      self->refresh(CChess::EvtUndo, {});
      CommonTip::Show(LocalizedUtil::t("UNDO_BTN_ON_CLICK"));
    });
  }, {});
}

void UndoBtn::AskLocal(int side) {
  // When there is nothing to ask, the undo runs at once; otherwise it is handed to the dialog as a
  // callback.
  if (!PaidUndo::Asks()) {
    PaidUndo::Run(side);
    return;
  }
  LocalUndoDialog::Show([side] { PaidUndo::Run(side); }, {});
}

}  // namespace Match
