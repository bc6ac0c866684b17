/*
 * Checks mesh data, gives renderers their own materials and lists the enabled renderers, which
 * enter and leave the list with OnEnable and OnDisable.
 */
#include "engine/ui/Mesh.h"

#include <algorithm>

#include "engine/ui/EnabledList.h"

namespace Engine {

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  colors.clear();
  uv.clear();
}

bool Mesh::IsValid() const {
  const int count = static_cast<int>(vertices.size());
  // Per-vertex lists may be left out entirely, but not partly filled.
  const auto fits = [&](size_t n) { return n == 0 || n == vertices.size(); };
  return triangles.size() % 3 == 0 && fits(colors.size()) && fits(uv.size()) &&
         std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && i < count; });
}

std::shared_ptr<Material> Renderer::material() {
  // Assigning another sharedMaterial makes the two differ, so the next call copies the new one;
  // until then the same copy is returned.
  if (!own_ || own_ != sharedMaterial) {
    own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>(nullptr);
    sharedMaterial = own_;
  }
  return own_;
}

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return EnabledList<Renderer>::All(); }
void Renderer::OnEnable() { EnabledList<Renderer>::Add(this); }
void Renderer::OnDisable() { EnabledList<Renderer>::Remove(this); }

}  // namespace Engine
