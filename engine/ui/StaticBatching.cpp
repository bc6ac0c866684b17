/*
 * Merges the meshes below a root into one mesh per material. Combine walks the mesh renderers,
 * groups them by material and has Append copy each mesh into its group, converted to the root's
 * local space. The groups become parts of a StaticBatch on the root, and each renderer taken is
 * marked so that a later call skips it.
 */
#include "engine/ui/StaticBatching.h"

#include <map>

#include "engine/GameObject.h"

namespace Engine {

namespace {
void Append(Mesh& into, const Mesh& from, const Transform& root, const Transform& at) {
  // Taken before any vertex is added, since the copied indices count from 0: with 4 vertices
  // already merged, triangle 0 1 2 becomes 4 5 6.
  const int base = static_cast<int>(into.vertices.size());
  for (const Vector3& v : from.vertices) into.vertices.push_back(root.InverseTransformPoint(at.TransformPoint(v)));
  for (int i : from.triangles) into.triangles.push_back(base + i);
  const size_t n = from.vertices.size();
  // Missing colours and uvs are filled in, so these lists grow by one entry per vertex and stay in
  // step with the vertices.
  for (size_t i = 0; i < n; ++i) {
    into.colors.push_back(i < from.colors.size() ? from.colors[i] : Color::White());
    into.uv.push_back(i < from.uv.size() ? from.uv[i] : Vector2::Zero());
  }
}
}  // namespace

StaticBatch* StaticBatchingUtility::Combine(GameObject& root) {
  std::map<Material*, StaticBatch::Part> byMaterial;
  // The map sorts by pointer value; this list keeps the materials in the order they were first
  // met, which is the order of the parts.
  std::vector<Material*> order;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    auto* filter = renderer->GetComponent<MeshFilter>();
    if (!renderer->Enabled() || renderer->isPartOfStaticBatch || !filter || !filter->mesh || !filter->mesh->IsValid())
      continue;
    auto [it, added] = byMaterial.try_emplace(renderer->sharedMaterial.get());
    if (added) {
      it->second = {renderer->sharedMaterial, std::make_shared<Mesh>()};
      order.push_back(renderer->sharedMaterial.get());
    }
    Append(*it->second.mesh, *filter->mesh, *root.transform(), *renderer->transform());
    renderer->isPartOfStaticBatch = true;
  }
  if (order.empty()) return nullptr;
  auto* batch = root.GetComponent<StaticBatch>();
  if (!batch) batch = root.AddComponent<StaticBatch>();
  // Parts are appended: a later call that finds new renderers adds further parts, even for a
  // material the batch already has.
  for (Material* material : order) batch->parts.push_back(std::move(byMaterial[material]));
  return batch;
}

}  // namespace Engine
