#pragma once
// The hint button of the match screen: places a stone on the board point
// under the focus pointer.
#include "engine/Component.h"
#include "engine/Vector.h"

class HintBtn : public Engine::Component {
 public:
  void OnClick();

 protected:
  // The world position the focus pointer stands on; the button's own until
  // the focus pointer lands.
  virtual Engine::Vector3 GetFocusPos(bool animate);
};
