#pragma once
// Merges the static meshes of its object and its descendants into batches
// drawn together, before its first frame.
#include "engine/Component.h"

namespace KezUtility {

class StaticBatchThis : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace KezUtility
