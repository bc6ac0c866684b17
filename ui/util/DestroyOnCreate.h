#pragma once
// Destroys its own object as soon as it is created (at the end of that frame).
#include "engine/Component.h"

namespace KezUtility {

class DestroyOnCreate : public Engine::Component {
 protected:
  void Awake() override;
};

}  // namespace KezUtility
