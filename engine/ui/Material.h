#pragma once
// Shaders are looked up by name among the ones the renderer provides; a
// material is made from one and carries the values the shader reads.
// Both are shared and compared by identity.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector.h"

namespace Engine {

class Texture2D;

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The same shader for the same name, or none when the renderer has no such shader.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Makes a shader known by name (the renderer's set; tests add their own).
  static std::shared_ptr<Shader> Register(std::string_view name);

 private:
  std::string name_;
};

class Material {
 public:
  // A material without a shader is allowed: it draws however the renderer chooses.
  explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

  std::shared_ptr<Shader> shader;
  std::string name;
  Color color = Color::White();
  std::shared_ptr<Texture2D> mainTexture;
  bool dontSave = false;  // never saved with a scene, never unloaded

  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);

 private:
  std::map<std::string, Vector2, std::less<>> textureOffsets_;
};

}  // namespace Engine
