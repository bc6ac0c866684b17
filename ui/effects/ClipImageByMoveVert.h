#pragma once
// Moves the four corners of a simple image by set offsets (a slanted or
// tapered card).
#include "engine/Vector.h"
#include "ui/effects/SimpleImageEffect.h"

namespace OriUI {

class ClipImageByMoveVert : public SimpleImageEffect {
 public:
  Engine::Vector2 LT;  // top left
  Engine::Vector2 LB;  // bottom left
  Engine::Vector2 RT;  // top right
  Engine::Vector2 RB;  // bottom right

 protected:
  void Reshape(Engine::VertexHelper& vh) override;
};

}  // namespace OriUI
