/*
 * Applies the draw order once, at Start; changing order or isUI afterwards has no effect.
 */
#include "ui/util/UIDepth.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Mesh.h"
#include "ui/util/SceneObjectExtension.h"

namespace OriUI {

void UIDepth::Start() {
  if (isUI) {
    auto* canvas = SceneObjectExtension::GetOrAddComponent<Engine::Canvas>(*gameObject());
    // Lets the canvas sort by its own order instead of its parent's.
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return;
  }
  for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>()) renderer->sortingOrder = order;
}

}  // namespace OriUI
