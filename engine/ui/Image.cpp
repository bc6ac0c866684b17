/*
 * Builds the vertices for sprites and plain textures. The setters store a value and mark the
 * vertices dirty; OnPopulateMesh then reads the current state and picks one builder by image type.
 * It also checks that there is a rectangle, which the builders rely on without checking again.
 * Most shapes are made of AddQuad calls, while the radial fill adds its own fan of triangles.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Mathf.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// A quad from its lower-left to its upper-right corner, uv likewise.
void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color color) {
  // Corners run lower left, upper left, upper right, lower right, which is clockwise.
  vh.AddUIVertexQuad({UIVertex{{p0.x, p0.y}, color, {uv0.x, uv0.y}}, UIVertex{{p0.x, p1.y}, color, {uv0.x, uv1.y}},
                      UIVertex{{p1.x, p1.y}, color, {uv1.x, uv1.y}}, UIVertex{{p1.x, p0.y}, color, {uv1.x, uv0.y}}});
}

// Maps a point of the rectangle to the same fraction of the uv range: x 50 in a width of 200 is
// 0.25, which between u 0.2 and 0.6 gives 0.3. A rectangle without width or height uses fraction 0
// instead of dividing by zero.
Vector2 UvAt(const Rect& r, Vector4 uv, Vector2 p) {
  const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0;
  const float ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {Mathf::LerpUnclamped(uv.x, uv.z, tx), Mathf::LerpUnclamped(uv.y, uv.w, ty)};
}

// Where a ray from the centre at an angle (degrees) leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const Vector2 dir{std::cos(a), std::sin(a)};
  // Distances along the ray to the vertical and the horizontal sides; the nearer one is the exit.
  // In a 200 by 100 rectangle at 45 degrees they are about 141 and 71, so the point is 50 right of
  // and 50 above the centre. A ray parallel to a pair of sides never meets them, hence infinity.
  const float tx = std::fabs(dir.x) > 1e-6f ? (r.width / 2) / std::fabs(dir.x) : INFINITY;
  const float ty = std::fabs(dir.y) > 1e-6f ? (r.height / 2) / std::fabs(dir.y) : INFINITY;
  return RectCenter(r) + dir * std::min(tx, ty);
}

// The sprite's rectangle inside its borders, in texture coordinates.
Vector4 InnerUV(const Sprite& sprite) {
  // Border is left, bottom, right, top. A 64 wide sprite at x 0 with borders of 8 in a 256 wide
  // texture has inner u from 8/256 to 56/256.
  const Rect& r = sprite.rect();
  const Vector4& b = sprite.Border();
  const auto& texture = sprite.Texture();
  const float w = texture && texture->Width() > 0 ? static_cast<float>(texture->Width()) : 1;
  const float h = texture && texture->Height() > 0 ? static_cast<float>(texture->Height()) : 1;
  return {(r.x + b.x) / w, (r.y + b.y) / h, (r.XMax() - b.z) / w, (r.YMax() - b.w) / h};
}

constexpr int kMaxTiles = 4096;  // a tiny sprite over a huge rectangle stays bounded
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Compares identity, so setting the same sprite again costs no rebuild.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Changed();
}

void Image::SetType(Type type) {
  type_ = type;
  Changed();
}
void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  Changed();
}
void Image::SetFillAmount(float amount) {
  fillAmount_ = Mathf::Clamp01(amount);
  Changed();
}
void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  Changed();
}
void Image::SetFillClockwise(bool clockwise) {
  fillClockwise_ = clockwise;
  Changed();
}

Vector4 Image::OuterUV() const { return sprite_ ? sprite_->OuterUV() : Vector4::Zero(); }

std::shared_ptr<Texture2D> Image::MainTexture() const { return sprite_ ? sprite_->Texture() : nullptr; }

void Image::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  switch (type_) {
    case Type::Sliced: return AddSliced(vh);
    case Type::Tiled: return AddTiled(vh);
    case Type::Filled: return AddFilled(vh);
    case Type::Simple: break;
  }
  const Rect r = rt->rect();
  const Vector4 uv = OuterUV();
  AddQuad(vh, RectMin(r), RectMax(r), {uv.x, uv.y}, {uv.z, uv.w}, color());
}

// Nine quads: corners at the sprite's border size, edges and middle stretched.
void Image::AddSliced(VertexHelper& vh) const {
  const Rect r = rectTransform()->rect();
  const Vector4 border = sprite_ ? sprite_->Border() : Vector4::Zero();
  const Vector4 outer = OuterUV();
  // A missing sprite also has a zero border and ends here, so the dereference below always has a
  // sprite.
  if (border == Vector4::Zero()) return AddQuad(vh, RectMin(r), RectMax(r), {outer.x, outer.y}, {outer.z, outer.w}, color());
  const Vector4 inner = InnerUV(*sprite_);
  // The grid lines of the nine parts; positions and texture coordinates share their indices. A
  // width of 100 from x 0 with borders of 10 gives 0, 10, 90, 100.
  const float xs[4] = {r.x, r.x + border.x, r.XMax() - border.z, r.XMax()};
  const float ys[4] = {r.y, r.y + border.y, r.YMax() - border.w, r.YMax()};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      AddQuad(vh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color());
    }
}

// Copies at the sprite's size from the lower left; the last row and column cut.
void Image::AddTiled(VertexHelper& vh) const {
  const Rect r = rectTransform()->rect();
  const Vector2 tile = sprite_ ? RectSize(sprite_->rect()) : Vector2::Zero();
  const Vector4 uv = OuterUV();
  // One stretched quad replaces the tiles when there is no usable tile size, which would divide by
  // zero here and keep the loops from advancing, or when there would be too many tiles.
  if (tile.x <= 0 || tile.y <= 0 || (r.width / tile.x) * (r.height / tile.y) > kMaxTiles)
    return AddQuad(vh, RectMin(r), RectMax(r), {uv.x, uv.y}, {uv.z, uv.w}, color());
  for (float y = r.y; y < r.YMax(); y += tile.y)
    for (float x = r.x; x < r.XMax(); x += tile.x) {
      const Vector2 p1{std::min(x + tile.x, r.XMax()), std::min(y + tile.y, r.YMax())};
      // The share of the tile that fits. Tiles of 40 over a width of 100 start at 0, 40 and 80;
      // the last is 20 wide and takes half of the u range, so it is cut and not squeezed.
      const Vector2 part{(p1.x - x) / tile.x, (p1.y - y) / tile.y};
      AddQuad(vh, {x, y}, p1, {uv.x, uv.y},
              {Mathf::LerpUnclamped(uv.x, uv.z, part.x), Mathf::LerpUnclamped(uv.y, uv.w, part.y)}, color());
    }
}

void Image::AddFilled(VertexHelper& vh) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) return AddRadial(vh);
  Rect part = rectTransform()->rect();
  const Rect full = part;
  if (fillMethod_ == FillMethod::Horizontal) {
    part.width *= fillAmount_;
    // Moves the shortened part to the far side: a quarter of a 200 wide rectangle at x 0 is 50
    // wide and starts at 150.
    if (fillOrigin_ == 1) part.x = full.XMax() - part.width;
  } else {
    part.height *= fillAmount_;
    if (fillOrigin_ == 1) part.y = full.YMax() - part.height;
  }
  const Vector4 uv = OuterUV();
  // Texture coordinates are taken relative to the full rectangle, so the fill uncovers the sprite
  // in place instead of squashing it.
  AddQuad(vh, RectMin(part), RectMax(part), UvAt(full, uv, RectMin(part)), UvAt(full, uv, RectMax(part)), color());
}

// A fan from the centre over the swept part of the rectangle's outline.
void Image::AddRadial(VertexHelper& vh) const {
  const Rect r = rectTransform()->rect();
  const Vector4 uv = OuterUV();
  // Origins 0 to 3 start at -90, 0, 90 and 180 degrees: bottom, right, top, left.
  const float start = -90.0f + 90.0f * static_cast<float>(fillOrigin_ % 4);
  const float sweep = 360.0f * fillAmount_;
  const float sign = fillClockwise_ ? -1.0f : 1.0f;
  // Outline points as degrees swept from the start. Corners inside the sweep are added because a
  // straight edge past one would cut it off. For a square half filled clockwise from the bottom
  // the offsets are 0, 45, 135 and 180, which makes three triangles. The strict comparisons keep a
  // corner from repeating either end.
  std::vector<float> offsets{0};
  for (Vector2 corner : {RectMin(r), Vector2(r.x, r.YMax()), RectMax(r), Vector2(r.XMax(), r.y)}) {
    const Vector2 d = corner - RectCenter(r);
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float offset = Mathf::Repeat(sign * (angle - start), 360.0f);
    if (offset > 0 && offset < sweep) offsets.push_back(offset);
  }
  offsets.push_back(sweep);
  std::sort(offsets.begin(), offsets.end());
  // The helper may already hold vertices, so the fan's indices start from its current count.
  const int centre = vh.CurrentVertCount();
  vh.AddVert(Vector3(RectCenter(r)), color(), UvAt(r, uv, RectCenter(r)));
  for (float offset : offsets) {
    const Vector2 p = EdgePoint(r, start + sign * offset);
    vh.AddVert(Vector3(p), color(), UvAt(r, uv, p));
  }
  for (int i = centre + 1; i + 1 < vh.CurrentVertCount(); ++i) vh.AddTriangle(centre, i, i + 1);
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  // The uv rectangle's corners go straight onto the rectangle's corners; the default shows the
  // whole texture.
  AddQuad(vh, RectMin(r), RectMax(r), RectMin(uvRect_), RectMax(uvRect_), color());
}

}  // namespace Engine
