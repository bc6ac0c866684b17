#include "screens/match/BoardFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Match {

void BoardFit::Fit() {
  auto* area = dynamic_cast<Engine::RectTransform*>(transform());
  Engine::Transform* shown = board.Get();
  if (!area || !shown || frameSize <= 0) return;
  const Engine::Rect r = area->rect();
  const float scale = std::max(0.0f, std::min(r.width, r.height)) / frameSize;
  shown->SetLocalScale({scale, scale, 1});
}

}  // namespace Match
