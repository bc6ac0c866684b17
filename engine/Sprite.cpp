/*
 * Ties a pixel rectangle to its shared texture and converts it to texture coordinates.
 */
#include "engine/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string_view name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 normalizedPivot,
               Vector4 border)
    : Asset(name), texture_(std::move(texture)), rect_(rect), normalizedPivot_(normalizedPivot), border_(border) {}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture2D> texture) {
  const Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // Copied before the texture pointer is moved away below.
  const std::string name = texture->Name();
  return std::make_shared<Sprite>(name, std::move(texture), rect);
}

Vector4 Sprite::OuterUV() const {
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  // An empty texture would mean dividing by zero. Otherwise, a 64 x 64 rect at (64, 0) in a 256 x
  // 128 texture gives (0.25, 0, 0.5, 0.5).
  if (w == 0 || h == 0) return Vector4::Zero();
  return {rect_.x / w, rect_.y / h, rect_.XMax() / w, rect_.YMax() / h};
}

}  // namespace Engine
