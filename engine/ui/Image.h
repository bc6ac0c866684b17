#pragma once
// A sprite drawn over the rectangle: stretched, nine-sliced by the sprite's
// borders, tiled at the sprite's size, or filled to a fraction.
#include <memory>

#include "engine/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Sprite;
class Texture2D;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<Sprite> sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return type_; }
  void SetType(Type type);

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
  // 1 right, 2 top, 3 left.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool fillCenter = true;  // the middle of a sliced image

  // The sprite's texture rectangle as (uMin, vMin, uMax, vMax); zero without a sprite.
  Vector4 OuterUV() const;
  std::shared_ptr<Texture2D> MainTexture() const;
  std::shared_ptr<Texture2D> mainTexture() const override { return MainTexture(); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void Changed() { SetVerticesDirty(); }
  void AddSliced(VertexHelper& vh) const;
  void AddTiled(VertexHelper& vh) const;
  void AddFilled(VertexHelper& vh) const;
  void AddRadial(VertexHelper& vh) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv);
  std::shared_ptr<Texture2D> mainTexture() const override { return texture_; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
