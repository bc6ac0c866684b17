#pragma once
// Destroys its object a set time after it starts.
#include "engine/Component.h"

namespace KezUtility {

class AutoDestroy : public Engine::Component {
 public:
  float delay = 5;               // seconds
  bool ignoreTimeScale = false;  // real time rather than game time

 protected:
  void Start() override;
};

}  // namespace KezUtility
