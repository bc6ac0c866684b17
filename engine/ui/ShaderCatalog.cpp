#include "engine/ui/ShaderCatalog.h"

namespace Engine {

namespace {
const ShaderProperty kMainTex{"_MainTex", ShaderPropertyKind::Texture};
const ShaderProperty kColor{"_Color", ShaderPropertyKind::Color};
}  // namespace

const std::vector<ShaderInfo>& ShaderCatalog::All() {
  static const std::vector<ShaderInfo> shaders{
      {"UI/Default", {kMainTex, kColor}, ShaderBlend::Alpha, true, false, "every widget without a material of its own"},
      {"UI/Default-Grey", {kMainTex, kColor}, ShaderBlend::Alpha, true, true, "disabled buttons, drawn in grey"},
      {"Sprites/Default", {kMainTex, kColor}, ShaderBlend::Alpha, true, false, "sprites and meshes outside the widgets"},
      {"Unlit/Sprite/Transparent", {kMainTex}, ShaderBlend::Alpha, true, false, "a sprite quad with transparency"},
      {"Unlit/Sprite/Opaque", {kMainTex}, ShaderBlend::Opaque, true, false, "a sprite quad without transparency"},
      {"Unlit/Color", {kColor}, ShaderBlend::Alpha, false, false, "a flat colour, the screen mask around a hole"},
      {"Unlit/VertexColor", {}, ShaderBlend::Alpha, true, false, "vertex colours only, the dark mask of the guides"},
      {"Unlit/Texture", {kMainTex, kColor}, ShaderBlend::Alpha, false, false, "a textured mesh whose texture scrolls"},
  };
  return shaders;
}

const ShaderInfo* ShaderCatalog::Find(std::string_view name) {
  for (const ShaderInfo& shader : All())
    if (shader.name == name) return &shader;
  return nullptr;
}

}  // namespace Engine
