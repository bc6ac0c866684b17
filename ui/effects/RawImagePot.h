#pragma once
// A raw image that templates can snap to a fixed pixel size.
#include "engine/Vector.h"
#include "engine/ui/Image.h"

namespace OriUI {

class RawImagePot : public Engine::RawImage {
 public:
  Engine::Vector2 OriginSize{100, 100};

  // Both anchors at the lower anchor's point, size OriginSize.
  void SetOriginSize();
};

}  // namespace OriUI
