/*
 * Takes the size from the screen fit when it has a game area, and otherwise climbs from the given
 * object to the topmost parent and measures that.
 */
#include "screens/match/GameAreaSize.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "screens/shell/ScreenFit.h"

namespace Match {

Engine::Vector2 GameAreaSize(const Engine::Transform& onCanvas) {
  if (const Shell::ScreenFit* fit = Shell::ScreenFit::Ins(); fit && fit->GameArea) return Engine::Vector2{fit->GameArea->rect().width, fit->GameArea->rect().height};
  const Engine::Transform* root = &onCanvas;
  while (root->Parent()) root = root->Parent();
  const auto* canvas = dynamic_cast<const Engine::RectTransform*>(root);
  // A topmost parent that is no RectTransform gives 0 by 0, so callers must expect an empty size.
  return canvas ? Engine::Vector2{canvas->rect().width, canvas->rect().height} : Engine::Vector2{0, 0};
}

}  // namespace Match
