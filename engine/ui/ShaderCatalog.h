#pragma once
// Every shader the renderer must provide, by the name materials find it
// under, with the properties a material sets on it and how it blends. The
// renderer builds its programs from this table and its GLSL sources;
// Shader::Find knows exactly these names (and the ones tests register).
//
// The GLSL (ES 1.00, so desktop and ES contexts both take it) reads:
//   attributes a_position (vec3), a_uv (vec2), a_color (vec4);
//   uniforms   u_matrix (mat4, position to clip space), u_mainTexOffset
//              (vec2, the material's "_MainTex" offset), u_alphaClip (float,
//              fragments less opaque are dropped, so a mask's stencil follows
//              its shape; 0 draws all), and by property _MainTex (sampler2D)
//              and _Color (vec4).
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ShaderPropertyKind { Texture, Color };

struct ShaderProperty {
  std::string name;  // "_MainTex", "_Color"
  ShaderPropertyKind kind;
};

enum class ShaderBlend {
  Opaque,  // writes the colour, alpha ignored
  Alpha,   // source alpha over what is drawn
};

struct ShaderInfo {
  std::string name;
  std::vector<ShaderProperty> properties;
  ShaderBlend blend;
  // The vertex colour multiplies the texture and the material colour.
  bool vertexColor;
  // Draws in grey: the luminance of the tinted texture.
  bool greyscale;
  std::string purpose;
};

class ShaderCatalog {
 public:
  static const std::vector<ShaderInfo>& All();
  // None for a name the renderer does not provide.
  static const ShaderInfo* Find(std::string_view name);

  // One vertex stage serves every shader.
  static std::string VertexSource();
  static std::string FragmentSource(const ShaderInfo& shader);
};

}  // namespace Engine
