/*
 * Steps a replay on a click and keeps the button's state in line with the position. While enabled,
 * the component listens to start, move and undo, so a step made elsewhere updates it too; autoPlay
 * overrides both paths.
 */
#include "screens/match/StepBtn.h"

#include "core/CChess.h"
#include "core/CChessRecord.h"
#include "core/GameInfo.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "screens/match/ReplayEvents.h"
#include "ui/util/UiGrey.h"

namespace Match {

void StepBtn::setAuto(bool a) {
  autoPlay = a;
  SetEnabled(!a);
  if (!a) refresh();
}

void StepBtn::refresh() {
  const CChess* chess = CChess::Ins();
  const int count = RecordMoveCount();
  if (autoPlay || !chess || count <= 0) return;
  // With 57 moves, the forward button is off at 57 and the back button at 0.
  SetEnabled(next ? chess->TotalMoves() < count : chess->TotalMoves() > 0);
}

void StepBtn::OnPointerClick(Engine::PointerEventData&) {
  Engine::Button* button = Button();
  CChess* chess = CChess::Ins();
  // The click reaches this component directly, not through the button's own event, so the greyed
  // state has to be tested here.
  if (autoPlay || !chess || (button && !button->IsInteractable())) return;
  if (next) chess->NextMove();
  else chess->UndoLastMove();
}

void StepBtn::OnEnable() {
  ListenReplay(listeners_, [this] { refresh(); }, true);
}

void StepBtn::OnDisable() { StopListening(listeners_); }

Engine::Button* StepBtn::Button() const { return gameObject()->GetComponent<Engine::Button>(); }

void StepBtn::SetEnabled(bool enabled) const {
  if (Engine::Button* button = Button()) OriUI::UiGrey::SetBtnDisableGrey(button, enabled);
}

void StepBtn::Register() {
  Engine::ComponentFactory::Register<StepBtn>("Match.StepBtn").Setting("next", &StepBtn::next);
}

}  // namespace Match
