#pragma once
// A rectangle of a texture drawn as one image, with its pivot and the
// nine-slice border that stays unscaled when the image is stretched.
#include <memory>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector.h"

namespace Engine {

class Sprite : public Asset {
 public:
  // rect in texture pixels from the bottom-left corner; pivot relative to
  // the rect (0..1, (0.5, 0.5) the centre); border in pixels as
  // (left, bottom, right, top).
  Sprite(std::string_view name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 normalizedPivot = {0.5f, 0.5f},
         Vector4 border = {});

  // The whole texture as one sprite, pivot at its centre.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture);

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // In pixels from the rect's bottom-left corner.
  Vector2 Pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
  const Vector4& Border() const { return border_; }
  // The rect in texture coordinates: (uMin, vMin, uMax, vMax).
  Vector4 OuterUV() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 normalizedPivot_;
  Vector4 border_;
};

}  // namespace Engine
