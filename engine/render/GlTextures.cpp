/*
 * Keeps one GL texture per live engine texture, keyed by the object's address. Bind finds or makes
 * the copy, uploads the pixels when version or size differ, and leaves it bound. The entries hold
 * weak pointers, so the cache does not keep a texture alive; ReleaseUnused has to run to free the
 * copies of those that are gone.
 */
#include "engine/render/GlTextures.h"

#include "engine/Texture2D.h"

namespace Engine {

namespace {
// Leaves the new texture bound, which the glTexImage2D calls after it rely on. The filter has to
// be set: GL's default one expects mipmaps, and with level 0 alone the texture would be
// incomplete.
GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}
}  // namespace

GlTextures::GlTextures() {
  white_ = NewTexture();
  const unsigned char white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlTextures::~GlTextures() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextures::Bind(const std::shared_ptr<Texture2D>& texture) {
  if (!texture || texture->Width() == 0 || texture->Height() == 0) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
  }
  auto [it, added] = entries_.try_emplace(texture.get());
  Entry& entry = it->second;
  // Another texture born where a released one lived counts as new.
  if (!added && entry.texture.lock() != texture) {
    glDeleteTextures(1, &entry.id);
    entry = Entry{};
  }
  // Id 0 marks an entry just added or just reset, so both get a new texture and a first upload.
  if (entry.id == 0) {
    entry.texture = texture;
    entry.id = NewTexture();
    Upload(entry, *texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (entry.version != texture->AppliedVersion() || entry.width != texture->Width() ||
        entry.height != texture->Height())
      Upload(entry, *texture);
  }
  return entry.id;
}

// Rows are stored bottom row first, as OpenGL reads them.
void GlTextures::Upload(Entry& entry, const Texture2D& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // This call replaces the storage as well, so a changed size keeps the same id.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.GetPixels32().data());
  entry.version = texture.AppliedVersion();
  entry.width = texture.Width();
  entry.height = texture.Height();
  ++uploads_;
}

void GlTextures::ReleaseUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine
