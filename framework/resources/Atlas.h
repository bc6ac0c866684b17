#pragma once
// A named sprite collection: the sprites of a packed atlas with their names,
// looked up by exact name. Loaded from the same ".atlas" resources as the
// engine's sprite atlases; the loader registers itself at start-up.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"

namespace OriUI {

class Atlas : public Engine::Asset {
 public:
  explicit Atlas(std::string_view name = {}) : Engine::Asset(name) {}

  // Lets the resource loaders load Atlas from ".atlas" files (idempotent).
  static void RegisterLoader();
  static std::shared_ptr<Atlas> FromSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas);

  std::shared_ptr<Engine::SpriteAtlas> SpriteAtlas;
  std::vector<std::shared_ptr<Engine::Sprite>> Sprites;  // absent sprites stay none
  std::vector<std::string> SpriteNames;                  // parallel to Sprites

  // Builds Dics from the two lists: a missing sprite or a repeated name is
  // logged and skipped (the first entry of a name stays).
  void OnAfterLoad();
  // The sprite of exactly that name; none when there is none.
  std::shared_ptr<Engine::Sprite> GetSprite(std::string_view spriteName) const;

  std::optional<std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>> Dics;
};

}  // namespace OriUI
