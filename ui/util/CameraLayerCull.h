#pragma once
// Per-layer culling distances for the camera on its object, scaled by a
// shared bias.
#include <vector>

#include "ui/stack/Singleton.h"

namespace KezUtility {

struct LayerCullData {
  int Layer = 0;     // 0..31
  int Distance = 0;  // world units
};

class CameraLayerCull : public Singleton<CameraLayerCull> {
 public:
  static inline float Bias = 1;  // factor on every distance

  std::vector<LayerCullData> LayerCull;

 protected:
  void Start() override;
};

}  // namespace KezUtility
