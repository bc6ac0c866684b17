/*
 * Draws a quad from a mesh and a material that Start creates, and that LateUpdate fills from the
 * current texture, size, tint and transparency. The setters store a value and raise one shared
 * flag, so they may be called before Start.
 */
#include "ui/effects/PotSprite.h"

#include "engine/GameObject.h"
#include "ui/util/SceneObjectExtension.h"

namespace OriPlugin {

namespace {
// Textures compare by pointer, so one edited in place counts as unchanged.
template <class V>
void Change(V& field, V value, bool& needUpdate) {
  if (field == value) return;
  field = std::move(value);
  needUpdate = true;
}
}  // namespace

void PotSprite::SetTexture(std::shared_ptr<Engine::Texture2D> texture) { Change(_texture, std::move(texture), _needUpdate); }
void PotSprite::SetTransparent(bool transparent) { Change(_transparent, transparent, _needUpdate); }
void PotSprite::SetSize(Engine::Vector2 size) { Change(_size, size, _needUpdate); }

std::shared_ptr<Engine::Shader> PotSprite::ChosenShader() const {
  return Engine::Shader::Find(_transparent ? kTransparentShader : kOpaqueShader);
}

void PotSprite::Start() {
  _material = std::make_shared<Engine::Material>(ChosenShader());
  auto* renderer = OriUI::SceneObjectExtension::GetOrAddComponent<Engine::MeshRenderer>(*gameObject());
  renderer->sharedMaterial = _material;
  auto* filter = OriUI::SceneObjectExtension::GetOrAddComponent<Engine::MeshFilter>(*gameObject());
  mesh_ = std::make_shared<Engine::Mesh>();
  filter->mesh = mesh_;
  vertices.assign(4, Engine::Vector3::Zero());
  // Two triangles share the diagonal 0-2; vertices, uv and triangles all rely on the order lower
  // left, upper left, upper right, lower right.
  triangles = {0, 1, 2, 2, 3, 0};
  uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  colors.assign(4, Color);
  _needUpdate = true;
}

// Rewritten every frame once started, so a new tint shows on the next frame.
void PotSprite::LateUpdate() {
  // There is no mesh or material to fill until Start has run.
  if (!_needUpdate || !mesh_) return;
  // The default 100 by 100 pixels gives a = b = 1, so corners at -0.5 and 0.5.
  const float a = _size.x * 0.01f, b = _size.y * 0.01f;
  vertices = {{-a / 2, -b / 2, 0}, {-a / 2, b / 2, 0}, {a / 2, b / 2, 0}, {a / 2, -b / 2, 0}};
  colors.assign(4, Color);
  mesh_->vertices = vertices;
  mesh_->triangles = triangles;
  mesh_->uv = uv;
  mesh_->colors = colors;
  _material->shader = ChosenShader();
  _material->mainTexture = _texture;
}

}  // namespace OriPlugin
