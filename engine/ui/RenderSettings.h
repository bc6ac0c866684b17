#pragma once
// Template values of the drawing kinds outside the plain ones:
//   material: {"shader": "Unlit/Color", "color": [0, 0, 0, 0.6], "mainTexture": "Effect/Images/Glow"}
//             (only "shader" is required; it must name a shader the renderer provides)
//   mesh:     {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
//              "colors": [[r, g, b, a], ...], "uv": [[u, v], ...]}
// A value that does not fit is a TemplateError.
#include <memory>

#include "engine/SettingSource.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

namespace Engine {

std::shared_ptr<Material> ReadMaterialSetting(const SettingSource& source);
std::shared_ptr<Mesh> ReadMeshSetting(const SettingSource& source);

}  // namespace Engine
