#pragma once
// The renderer's programs, one for each shader of the catalogue, compiled on
// first use from the catalogue's own GLSL; a material without a shader, or
// with a name the catalogue lacks, draws with "UI/Default". Needs a current
// OpenGL 3.3 core context.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class GlShaders {
 public:
  // Attribute places every program shares, as the vertex layout binds them.
  static constexpr GLuint kPosition = 0, kColor = 1, kUv = 2;

  // The linked program of a shader name.
  GLuint Program(std::string_view name);
  // Uniform places of a program; -1 for those its shader does not use.
  struct Places {
    GLint matrix, color, textureOffset, alphaClip, texture;
  };
  const Places& PlacesOf(GLuint program) const { return places_.at(program); }

  GlShaders() = default;
  ~GlShaders();
  GlShaders(const GlShaders&) = delete;
  GlShaders& operator=(const GlShaders&) = delete;

 private:
  GLuint Link(const std::string& vertex, const std::string& fragment);

  std::map<std::string, GLuint, std::less<>> programs_;
  std::map<GLuint, Places> places_;
};

}  // namespace Engine
