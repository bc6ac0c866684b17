#pragma once
// Redraws a simple image with its lower-left and upper-right corners cut
// off at a quarter of its width and height, the texture cut with it.
#include "ui/effects/SimpleImageEffect.h"

namespace OriUI {

class CutCornerClipEffect : public SimpleImageEffect {
 public:
  static constexpr float half = 2;
  static constexpr float sort = 0.25f;
  static constexpr float longer = 0.75f;

 protected:
  void Reshape(Engine::VertexHelper& vh) override;
};

}  // namespace OriUI
