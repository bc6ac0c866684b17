#pragma once
#include "engine/Component.h"

namespace OriUI {

// Keeps its object across scene loads.
class DontDestroyThis : public Engine::Component {
 protected:
  void Awake() override;
};

}  // namespace OriUI
