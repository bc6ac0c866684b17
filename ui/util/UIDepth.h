#pragma once
// Sets the draw order of its object before the first frame: through a canvas
// of its own for UI objects, on every active renderer below it otherwise.
#include "engine/Component.h"

namespace OriUI {

class UIDepth : public Engine::Component {
 public:
  int order = 0;
  bool isUI = true;

 protected:
  void Start() override;
};

}  // namespace OriUI
