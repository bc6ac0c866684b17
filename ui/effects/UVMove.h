#pragma once
// Scrolls a material's texture at a steady speed on game time.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/ui/Mesh.h"

namespace OriUI {

class UVMove : public Engine::Component {
 public:
  Engine::Vector2 Speed;                 // offset change per second
  std::string PropertyName = "_MainTex";  // the texture property moved
  Engine::Ref<Engine::Renderer> Renderer;  // else the renderer on its own object
  // The shared material (everything drawn with it scrolls) or the
  // renderer's own copy.
  bool SharedMaterial = true;

  Engine::Vector2 Offset() const { return _offset; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Vector2 _offset;
};

}  // namespace OriUI
