/*
 * Keeps one table of shaders by name, filled from the catalog on first use, and the texture
 * offsets of each material. Find and Register share that table, so a name leads to the same object
 * for the whole run.
 */
#include "engine/ui/Material.h"

#include "engine/ui/ShaderCatalog.h"

namespace Engine {

namespace {
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& KnownShaders() {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders = [] {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> builtIn;
    for (const ShaderInfo& info : ShaderCatalog::All()) builtIn.emplace(info.name, std::make_shared<Shader>(info.name));
    return builtIn;
  }();
  return shaders;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& shaders = KnownShaders();
  auto it = shaders.find(name);
  return it == shaders.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Register(std::string_view name) {
  // A known name returns its existing shader, so materials already holding it still compare equal
  // by identity.
  if (auto known = Find(name)) return known;
  auto shader = std::make_shared<Shader>(std::string(name));
  KnownShaders().emplace(std::string(name), shader);
  return shader;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textureOffsets_.find(property);
  // A property that was never set reads as a zero offset.
  return it == textureOffsets_.end() ? Vector2::Zero() : it->second;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  textureOffsets_.insert_or_assign(std::string(property), offset);
}

}  // namespace Engine
