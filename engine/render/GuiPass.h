#pragma once
// The immediate interface's last redraw as draws over the scene: buttons
// as framed boxes with their texts centred, then the labels, in the default
// UI font. Its rectangles run from the screen's top-left corner; the view's
// world points are framebuffer pixels from the bottom-left.
#include "engine/render/DrawList.h"

namespace Engine {

class GuiPass {
 public:
  static void Draw(DrawList& list, int view, int screenHeight);
};

}  // namespace Engine
