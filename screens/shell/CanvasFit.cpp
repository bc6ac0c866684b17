/*
 * Picks the scaler's match side by comparing aspect ratios, skipping a window with no height.
 */
#include "screens/shell/CanvasFit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Shell {

void CanvasFit::Fit() {
  auto* scaler = GetComponent<Engine::CanvasScaler>();
  if (!scaler || Engine::Screen::Height() <= 0) return;
  const float screen = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  // A 1000x1000 window against a 1080x1920 design gives 1 > 0.5625, so height is matched.
  scaler->matchWidthOrHeight = screen > scaler->referenceResolution.x / scaler->referenceResolution.y ? 1.0f : 0.0f;
  scaler->Apply();
}

}  // namespace Shell
