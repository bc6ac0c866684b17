#pragma once
// A textured, tinted quad drawn by a mesh renderer outside the widgets,
// sized in pixels at 100 pixels per world unit and centred on its object.
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Texture2D.h"
#include "engine/Vector.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

namespace OriPlugin {

class PotSprite : public Engine::Component {
 public:
  static constexpr const char* kTransparentShader = "Unlit/Sprite/Transparent";
  static constexpr const char* kOpaqueShader = "Unlit/Sprite/Opaque";

  Engine::Color Color = Engine::Color::White();  // tint of all four corners

  const std::shared_ptr<Engine::Texture2D>& Texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Engine::Texture2D> texture);
  bool Transparent() const { return _transparent; }
  void SetTransparent(bool transparent);
  Engine::Vector2 Size() const { return _size; }
  void SetSize(Engine::Vector2 size);

  const std::shared_ptr<Engine::Mesh>& mesh() const { return mesh_; }
  const std::shared_ptr<Engine::Material>& material() const { return _material; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<Engine::Shader> ChosenShader() const;

  std::shared_ptr<Engine::Texture2D> _texture;
  Engine::Vector2 _size{100, 100};
  bool _transparent = false;
  bool _needUpdate = false;
  std::shared_ptr<Engine::Mesh> mesh_;
  std::vector<Engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Engine::Color> colors;
  std::vector<Engine::Vector2> uv;
  std::shared_ptr<Engine::Material> _material;
};

}  // namespace OriPlugin
