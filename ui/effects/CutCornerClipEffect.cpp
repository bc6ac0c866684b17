#include "ui/effects/CutCornerClipEffect.h"

namespace OriUI {

void CutCornerClipEffect::Reshape(Engine::VertexHelper& vh) {
  const Engine::UIVertex& lowerLeft = list[0];
  const Engine::UIVertex& upperRight = list[2];
  const float x = lowerLeft.position.x, y = lowerLeft.position.y;
  const float w = upperRight.position.x - x, h = upperRight.position.y - y;
  const float hu = (upperRight.uv0.x - lowerLeft.uv0.x) / half, hv = (upperRight.uv0.y - lowerLeft.uv0.y) / half;
  const float uc = lowerLeft.uv0.x + hu, vc = lowerLeft.uv0.y + hv;
  const Engine::Color c = lowerLeft.color;
  struct Corner {
    float px, py, pu, pv;  // fractions of the size and of the half uv span, from the corner or the centre
  };
  // Positions from the lower-left corner in parts of the size; uvs from the
  // centre in parts of half the span.
  const Corner corners[8] = {{0, sort, -1, -0.5f},     {0, 1, -1, 1},           {longer, 1, 0.5f, 1},
                             {sort, 0, -0.5f, -1},     {longer, 1, 0.5f, 1},    {1, longer, 1, 0.5f},
                             {1, 0, 1, -1},            {sort, 0, -0.5f, -1}};
  vh.Clear();
  for (const Corner& k : corners) vh.AddVert({x + k.px * w, y + k.py * h, 0}, c, {uc + k.pu * hu, vc + k.pv * hv});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
  vh.AddTriangle(4, 5, 6);
  vh.AddTriangle(6, 7, 4);
}

}  // namespace OriUI
