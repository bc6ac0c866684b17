/*
 * Adds a corner's offset to each entry of the image's triangle list and rebuilds the mesh; corners
 * that both triangles share move alike.
 */
#include "ui/effects/ClipImageByMoveVert.h"

namespace OriUI {

void ClipImageByMoveVert::Reshape(Engine::VertexHelper& vh) {
  const Engine::Vector2 offsets[6] = {LB, LT, RT, RT, RB, LB};
  for (size_t i = 0; i < list.size(); ++i) list[i].position += Engine::Vector3(offsets[i].x, offsets[i].y, 0);
  vh.Clear();
  vh.AddUIVertexTriangleStream(list);
}

}  // namespace OriUI
