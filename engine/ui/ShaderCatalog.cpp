/*
 * Keeps the table of shaders and generates their GLSL. The shared vertex stage hands texture
 * coordinates and vertex colour to a fragment stage that FragmentSource assembles from the flags
 * and properties of one table entry. A new entry that combines the existing features thus needs no
 * GLSL of its own.
 */
#include "engine/ui/ShaderCatalog.h"

namespace Engine {

namespace {
// The table copies these on the first call of All, so that call must come after this file's
// constants are initialised.
const ShaderProperty kMainTex{"_MainTex", ShaderPropertyKind::Texture};
const ShaderProperty kColor{"_Color", ShaderPropertyKind::Color};
}  // namespace

const std::vector<ShaderInfo>& ShaderCatalog::All() {
  // Built once and never changed, so the pointers Find returns stay valid while the program runs.
  static const std::vector<ShaderInfo> shaders{
      {"UI/Default", {kMainTex, kColor}, ShaderBlend::Alpha, true, false, "every widget without a material of its own"},
      {"UI/Default-Grey", {kMainTex, kColor}, ShaderBlend::Alpha, true, true, "disabled buttons, drawn in grey"},
      {"Sprites/Default", {kMainTex, kColor}, ShaderBlend::Alpha, true, false, "sprites and meshes outside the widgets"},
      {"Unlit/Sprite/Transparent", {kMainTex}, ShaderBlend::Alpha, true, false, "a sprite quad with transparency"},
      {"Unlit/Sprite/Opaque", {kMainTex}, ShaderBlend::Opaque, true, false, "a sprite quad without transparency"},
      {"Unlit/Color", {kColor}, ShaderBlend::Alpha, false, false, "a flat colour, the screen mask around a hole"},
      {"Unlit/VertexColor", {kColor}, ShaderBlend::Alpha, true, false,
       "vertex colours tinted by the material's colour, the dark mask of the guides"},
      {"Unlit/Texture", {kMainTex, kColor}, ShaderBlend::Alpha, false, false, "a textured mesh whose texture scrolls"},
  };
  return shaders;
}

const ShaderInfo* ShaderCatalog::Find(std::string_view name) {
  for (const ShaderInfo& shader : All())
    if (shader.name == name) return &shader;
  return nullptr;
}

std::string ShaderCatalog::VertexSource() {
  // Adding the offset here lets a texture scroll by changing one uniform, with the mesh left
  // alone.
  return R"(attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat4 u_matrix;
uniform vec2 u_mainTexOffset;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_Position = u_matrix * vec4(a_position, 1.0);
  v_uv = a_uv + u_mainTexOffset;
  v_color = a_color;
}
)";
}

std::string ShaderCatalog::FragmentSource(const ShaderInfo& shader) {
  const auto has = [&shader](const char* property) {
    for (const ShaderProperty& p : shader.properties)
      if (p.name == property) return true;
    return false;
  };
  // ES fragment shaders have no default float precision, so one must be declared before the first
  // float varying.
  std::string source = "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
                       "varying vec2 v_uv;\nvarying vec4 v_color;\nuniform float u_alphaClip;\n";
  // Declared only when listed, as for Unlit/Color, which gets no sampler and starts from plain
  // white.
  if (has("_MainTex")) source += "uniform sampler2D _MainTex;\n";
  if (has("_Color")) source += "uniform vec4 _Color;\n";
  source += "void main() {\n  vec4 c = vec4(1.0);\n";
  if (has("_MainTex")) source += "  c *= texture2D(_MainTex, v_uv);\n";
  if (has("_Color")) source += "  c *= _Color;\n";
  if (shader.vertexColor) source += "  c *= v_color;\n";
  // Has to follow every multiplication so that the tint is greyed too: pure red ends as 0.299 in
  // all three channels.
  if (shader.greyscale) source += "  c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));\n";
  // Set ahead of the clip test, so a transparent texel of an opaque shader is not discarded for
  // thresholds up to 1.
  if (shader.blend == ShaderBlend::Opaque) source += "  c.a = 1.0;\n";
  return source + "  if (c.a < u_alphaClip) discard;\n  gl_FragColor = c;\n}\n";
}

}  // namespace Engine
