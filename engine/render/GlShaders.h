#pragma once
// The renderer's shaders by name. Each is a GLSL fragment body over one
// shared vertex stage; "UI/Default" serves materials without a shader and
// names nobody registered. Registering a name also makes Shader::Find know it,
// so effect components find their shaders ("Unlit/Sprite/Transparent", …).
// Needs a current OpenGL 3.3 context for Program; Register does not.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class GlShaders {
 public:
  // The fragment body computes `vec4 Shade(vec4 texel, vec4 tint)`.
  static void Register(std::string_view name, std::string shadeFunction);
  // The linked program of a name (compiled on first use), or UI/Default's.
  GLuint Program(std::string_view name);
  // Uniform and attribute places every program shares.
  struct Places {
    GLint viewProjection, color, textureOffset, alphaClip, texture;
  };
  const Places& PlacesOf(GLuint program) const { return places_.at(program); }

  GlShaders();
  ~GlShaders();
  GlShaders(const GlShaders&) = delete;
  GlShaders& operator=(const GlShaders&) = delete;

 private:
  GLuint Compile(const std::string& shade);

  std::map<std::string, GLuint, std::less<>> programs_;
  std::map<GLuint, Places> places_;
};

}  // namespace Engine
