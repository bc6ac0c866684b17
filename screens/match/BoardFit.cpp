/*
 * Scales the board to the shorter side of its area. PlaceBoard hands the new board to the area's
 * BoardFit and fits it at once; Update then repeats the fit, so a resized area is followed.
 */
#include "screens/match/BoardFit.h"

#include <algorithm>

#include "core/CChess.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"

namespace Match {

void BoardFit::Fit() {
  auto* area = dynamic_cast<Engine::RectTransform*>(transform());
  Engine::Transform* shown = board.Get();
  if (!area || !shown || frameSize <= 0) return;
  const Engine::Rect r = area->rect();
  // An area of 1170 by 1560 with frame 780 gives 1.5; a negative size gives 0, not a mirrored
  // board.
  const float scale = std::max(0.0f, std::min(r.width, r.height)) / frameSize;
  shown->SetLocalScale({scale, scale, 1});
}

CChess* BoardFit::PlaceBoard(Engine::GameObject& area) {
  Engine::GameObject* board = Engine::Template::Load("Qizi/ChessBoard")->Instantiate(area.transform());
  if (auto* fit = area.GetComponent<BoardFit>()) {
    fit->board = board->transform();
    fit->Fit();
  }
  return board->GetComponent<CChess>();
}

}  // namespace Match
