/*
 * Works out the count from the limit and the moving player's used offers, on enabling, at each
 * game start and on request. Awake's listener is removed by its id in OnDestroy.
 */
#include "screens/match/DrawLimitNum.h"

#include <algorithm>
#include <string>

#include "core/CChess.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/util/UiGrey.h"

namespace Match {

void DrawLimitNum::Awake() {
  Singleton<DrawLimitNum>::Awake();
  onStart_ = CChess::EvtStart.Register([self = Engine::Ref<DrawLimitNum>(this)](const ClientEvent&, const ClientEvent::Args&) {
    if (self) self->Refresh();
  });
}

void DrawLimitNum::OnDestroy() {
  CChess::EvtStart.Remove(onStart_);
  Singleton<DrawLimitNum>::OnDestroy();
}

void DrawLimitNum::Refresh() {
  const CChess* chess = CChess::Ins();
  // Until a game has two players and a position, the widgets keep what they show.
  if (!chess || chess->Players.size() < 2 || !chess->Pos) return;
  // With a limit of 3, one used offer leaves 2; four would still give 0.
  const int left = std::max(0, GameInfo::DrawLimit - chess->NowPlayer().DrawCount);
  if (redPoint) redPoint->SetActive(left > 0);
  if (txtNum) txtNum->SetText(std::to_string(left));
  if (auto* button = gameObject()->GetComponent<Engine::Button>()) OriUI::UiGrey::SetBtnDisableGrey(button, left > 0);
}

}  // namespace Match
