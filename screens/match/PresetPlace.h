#pragma once
// One template for both presets: the node keeps the template's placement on
// a portrait screen and takes this second one on a landscape screen (wider
// than tall), judged by the outermost rectangle above it.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace Engine {
class GameObject;
}

namespace Match {

class PresetPlace : public Engine::Component {
 public:
  Engine::Vector2 anchorMin{0.5f, 0.5f};
  Engine::Vector2 anchorMax{0.5f, 0.5f};
  Engine::Vector2 pivot{0.5f, 0.5f};
  Engine::Vector2 sizeDelta{100, 100};
  Engine::Vector2 anchoredPosition{0, 0};

  static bool Landscape(const Engine::Transform* from);
  // Places every node under the root, the hidden ones too, which wake only
  // when first shown.
  static void ApplyAll(Engine::GameObject* root);

 protected:
  void Awake() override;
  void Update() override { Apply(); }

 private:
  struct Place {
    Engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  };
  void Apply();

  Place portrait_{};
  bool recorded_ = false;
  int applied_ = -1;  // the orientation last placed for: 0 portrait, 1 landscape
};

}  // namespace Match
