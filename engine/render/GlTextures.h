#pragma once
// The GPU copies of textures: uploaded on first use and again only when the
// texture publishes new pixels (Apply) or changes size; released once the
// texture itself is gone. Needs a current OpenGL context.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace Engine {

class Texture2D;

class GlTextures {
 public:
  GlTextures();
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // The GPU texture of a texture; a white pixel for none.
  GLuint Bind(const std::shared_ptr<Texture2D>& texture);
  // Frees the GPU copies of textures that no longer exist.
  void ReleaseUnused();
  int Count() const { return static_cast<int>(entries_.size()); }
  int Uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<Texture2D> texture;
    GLuint id = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
  };
  void Upload(Entry& entry, const Texture2D& texture);

  std::unordered_map<const Texture2D*, Entry> entries_;
  GLuint white_ = 0;
  int uploads_ = 0;
};

}  // namespace Engine
