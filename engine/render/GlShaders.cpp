/*
 * Builds the renderer's linked GL programs and caches them by shader name. Program looks in the
 * cache, then takes the catalogue's source, puts the prelude for each stage in front and hands
 * both to Link, which compiles, links and records the uniform places. PlacesOf throws for an id
 * that Link did not record, so ask Program for the id first.
 */
#include "engine/render/GlShaders.h"

#include <stdexcept>

#include "engine/ui/ShaderCatalog.h"

namespace Engine {

namespace {
// The catalogue writes GLSL ES 1.00; a core context takes it under 3.30 with
// the old words mapped to the new ones.
constexpr const char* kVertexPrelude = "#version 330 core\n#define attribute in\n#define varying out\n";
constexpr const char* kFragmentPrelude =
    "#version 330 core\n#define varying in\n#define texture2D texture\n#define gl_FragColor fragColor\n"
    "out vec4 fragColor;\n";

GLuint CompileStage(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // The driver's log is read before the shader object is deleted, and is cut to 1023 characters.
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}
}  // namespace

GlShaders::~GlShaders() {
  for (const auto& [name, program] : programs_) glDeleteProgram(program);
}

// An unknown name gives the "UI/Default" program but is not cached under its own name. The
// catalogue must hold "UI/Default", because the fallback calls this method again with it.
GLuint GlShaders::Program(std::string_view name) {
  if (auto it = programs_.find(name); it != programs_.end()) return it->second;
  const ShaderInfo* shader = ShaderCatalog::Find(name);
  if (!shader) return Program("UI/Default");
  const GLuint program = Link(kVertexPrelude + ShaderCatalog::VertexSource(),
                              kFragmentPrelude + ShaderCatalog::FragmentSource(*shader));
  programs_.emplace(std::string(name), program);
  return program;
}

GLuint GlShaders::Link(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute places take effect at the next link, so they are bound before glLinkProgram.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kColor, "a_color");
  glBindAttribLocation(program, kUv, "a_uv");
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them here and frees them with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program);
    throw std::runtime_error("shader program does not link");
  }
  // The values follow the field order of Places; a new field needs its lookup at the same
  // position.
  places_[program] = {glGetUniformLocation(program, "u_matrix"), glGetUniformLocation(program, "_Color"),
                      glGetUniformLocation(program, "u_mainTexOffset"), glGetUniformLocation(program, "u_alphaClip"),
                      glGetUniformLocation(program, "_MainTex")};
  return program;
}

}  // namespace Engine
