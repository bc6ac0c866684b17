/*
 * Turns an engine sprite atlas into a list of sprites with a name index. The registered loader
 * decodes the file and passes it to FromSpriteAtlas, which fills the two parallel lists and then
 * calls OnAfterLoad to build the index. GetSprite reads only that index, so later changes to the
 * lists do not show until OnAfterLoad runs again.
 */
#include "framework/resources/Atlas.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace OriUI {

// Every program that uses atlases can load them without asking first.
[[maybe_unused]] const bool kLoaderRegistered = (Atlas::RegisterLoader(), true);

void Atlas::RegisterLoader() {
  Engine::Resources::RegisterLoader<Atlas>({".atlas"}, [](const Engine::ResourceFile& file) {
    return FromSpriteAtlas(Engine::SpriteAtlas::Decode(file));
  });
}

std::shared_ptr<Atlas> Atlas::FromSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas) {
  auto made = std::make_shared<Atlas>(atlas->Name());
  for (const auto& sprite : atlas->Sprites()) {
    made->Sprites.push_back(sprite);
    made->SpriteNames.push_back(sprite->Name());
  }
  made->SpriteAtlas = std::move(atlas);
  made->OnAfterLoad();
  return made;
}

void Atlas::OnAfterLoad() {
  // Replaces any earlier index with an empty one, so a repeated call rebuilds it from scratch.
  Dics.emplace();
  for (size_t i = 0; i < Sprites.size() && i < SpriteNames.size(); ++i) {
    const std::string& name = SpriteNames[i];
    if (!Sprites[i]) {
      Engine::Log::Error("null sprite for " + name);
    } else if (Dics->contains(name)) {
      Engine::Log::Error("精灵重复" + name);
    } else {
      Dics->emplace(name, Sprites[i]);
    }
  }
}

std::shared_ptr<Engine::Sprite> Atlas::GetSprite(std::string_view spriteName) const {
  // Dics has no value until OnAfterLoad has run.
  if (!Dics) return nullptr;
  auto found = Dics->find(spriteName);
  return found == Dics->end() ? nullptr : found->second;
}

}  // namespace OriUI
