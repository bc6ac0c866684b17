#include "engine/render/GlShaders.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Material.h"

namespace Engine {

namespace {
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec2 uTextureOffset;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv + uTextureOffset;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentHead = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uAlphaClip;
out vec4 fragColor;
)";

constexpr const char* kFragmentMain = R"(
void main() {
  vec4 c = Shade(texture(uTexture, vUv), vColor * uColor);
  if (c.a < uAlphaClip) discard;
  fragColor = c;
}
)";

constexpr const char* kDefault = "vec4 Shade(vec4 texel, vec4 tint) { return texel * tint; }";
constexpr const char* kGrey =
    "vec4 Shade(vec4 texel, vec4 tint) { vec4 c = texel * tint; float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));"
    " return vec4(vec3(l), c.a); }";
constexpr const char* kOpaque = "vec4 Shade(vec4 texel, vec4 tint) { return vec4((texel * tint).rgb, 1.0); }";

std::map<std::string, std::string, std::less<>>& Sources() {
  static std::map<std::string, std::string, std::less<>> sources = [] {
    std::map<std::string, std::string, std::less<>> known;
    for (const char* name : {"UI/Default", "Sprites/Default", "Unlit/Sprite/Transparent"}) known.emplace(name, kDefault);
    known.emplace("UI/Default-Grey", kGrey);
    known.emplace("Unlit/Sprite/Opaque", kOpaque);
    for (const auto& [name, source] : known) Shader::Register(name);
    return known;
  }();
  return sources;
}

GLuint CompileStage(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}
}  // namespace

void GlShaders::Register(std::string_view name, std::string shadeFunction) {
  Sources().insert_or_assign(std::string(name), std::move(shadeFunction));
  Shader::Register(name);
}

GlShaders::GlShaders() { Sources(); }

GlShaders::~GlShaders() {
  for (const auto& [name, program] : programs_) glDeleteProgram(program);
}

GLuint GlShaders::Program(std::string_view name) {
  if (auto it = programs_.find(name); it != programs_.end()) return it->second;
  auto source = Sources().find(name);
  if (source == Sources().end()) return name == "UI/Default" ? 0 : Program("UI/Default");
  GLuint program = Compile(source->second);
  programs_.emplace(std::string(name), program);
  return program;
}

GLuint GlShaders::Compile(const std::string& shade) {
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, kVertex);
  const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + shade + kFragmentMain);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program);
    throw std::runtime_error("shader program does not link");
  }
  places_[program] = {glGetUniformLocation(program, "uViewProjection"), glGetUniformLocation(program, "uColor"),
                      glGetUniformLocation(program, "uTextureOffset"), glGetUniformLocation(program, "uAlphaClip"),
                      glGetUniformLocation(program, "uTexture")};
  return program;
}

}  // namespace Engine
