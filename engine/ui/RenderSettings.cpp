/*
 * Builds materials and meshes from template settings, reporting values that do not fit through the
 * source's Fail. Optional fields that are absent leave the new object's defaults or an empty list.
 */
#include "engine/ui/RenderSettings.h"

#include <string>

#include "engine/Texture2D.h"

namespace Engine {

namespace {
template <class V>
std::vector<V> OptionalList(const SettingSource& source, const std::string& field) {
  return source.Has(field) ? ReadSetting<std::vector<V>>(source.Field(field)) : std::vector<V>{};
}
}  // namespace

std::shared_ptr<Material> ReadMaterialSetting(const SettingSource& source) {
  const std::string name = source.Field("shader").ReadString();
  auto shader = Shader::Find(name);
  // The shader is moved into the material next, so Fail must not return here.
  if (!shader) source.Fail("no shader is named " + name);
  auto material = std::make_shared<Material>(std::move(shader));
  if (source.Has("color")) material->color = source.Field("color").ReadColor();
  if (source.Has("mainTexture"))
    material->mainTexture = std::static_pointer_cast<Texture2D>(source.Field("mainTexture").ReadAsset(typeid(Texture2D)));
  return material;
}

std::shared_ptr<Mesh> ReadMeshSetting(const SettingSource& source) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = OptionalList<Vector3>(source, "vertices");
  mesh->triangles = OptionalList<int>(source, "triangles");
  mesh->colors = OptionalList<Color>(source, "colors");
  mesh->uv = OptionalList<Vector2>(source, "uv");
  // Checked once all four lists are in, because triangles and per-vertex lists can only be judged
  // against the vertices.
  if (!mesh->IsValid()) source.Fail("the mesh's triangles or per-vertex lists do not fit its vertices");
  return mesh;
}

}  // namespace Engine
