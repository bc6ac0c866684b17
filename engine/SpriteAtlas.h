#pragma once
// Sprites packed into one texture, looked up by name.
//
// An atlas resource is a ".atlas" JSON file beside its image:
//   {"image": "VeDidaAtlas.png",
//    "sprites": [{"name": "HeiZi", "rect": [0, 0, 64, 64],
//                 "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}, ...]}
// "image" is a file name in the atlas's own folder (the atlas's name with
// ".png" when left out); "rect" is x, y, width, height in pixels from the
// image's bottom-left corner and must lie inside it; "pivot" (default the
// centre) and "border" (left, bottom, right, top; default none) are optional.
// Sprite names are unique within an atlas.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/ResourceFile.h"
#include "engine/Sprite.h"

namespace Engine {

class SpriteAtlas : public Asset {
 public:
  SpriteAtlas(std::string_view name, std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites);

  // Reads the atlas file and its image; a malformed file, a missing image or
  // a sprite outside it raises ResourceError.
  static std::shared_ptr<SpriteAtlas> Decode(const ResourceFile& file);

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  // In the order of the file.
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
  // The sprite of that exact name, or none.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

 private:
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
