#pragma once
// Re-reads its image's sprite through the language-aware loader when
// created, so that a language folder or a patch can replace it: the sprite
// spriteName, or the sprite of that name in the atlas atlasPath.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Image;
}

namespace OriPlugin::UI {

class ImageSpriteReassign : public Engine::Component {
 public:
  std::string atlasPath;
  std::string spriteName;
  bool autoResize = false;

  void ReAssign();

 protected:
  void Awake() override { ReAssign(); }

 private:
  Engine::Ref<Engine::Image> image;
  bool searched_ = false;
};

}  // namespace OriPlugin::UI
