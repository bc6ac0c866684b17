/*
 * Builds a table of 32 layer distances at Start and hands it to the camera whole. Later changes to
 * Bias or LayerCull are not picked up here.
 */
#include "ui/util/CameraLayerCull.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Camera.h"

namespace KezUtility {

void CameraLayerCull::Start() {
  auto* camera = GetComponent<Engine::Camera>();
  if (!camera) {
    Engine::Log::Error("CameraLayerCull: no camera on its object", this);
    return;
  }
  std::array<float, 32> distances{};  // 0: no distance of its own
  for (const LayerCullData& entry : LayerCull) {
    if (entry.Layer < 0 || entry.Layer >= static_cast<int>(distances.size())) {
      Engine::Log::Error("CameraLayerCull: no layer " + std::to_string(entry.Layer), this);
      continue;
    }
    // If a layer is listed twice, the last entry wins; Bias 0.5 and Distance 100 give 50.
    distances[static_cast<size_t>(entry.Layer)] = Bias * static_cast<float>(entry.Distance);
  }
  camera->layerCullDistances = distances;
}

}  // namespace KezUtility
