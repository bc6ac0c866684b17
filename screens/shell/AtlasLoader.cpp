/*
 * Hooks into the engine's atlas manager so that each request is logged and answered at once,
 * inside the callback, with whatever the resources load for the tag.
 */
#include "screens/shell/AtlasLoader.h"

#include "engine/Log.h"
#include "engine/SpriteAtlasManager.h"
#include "framework/localization/LResources.h"

namespace Shell {

void AtlasLoader::Init() {
  using Engine::SpriteAtlasManager;
  SpriteAtlasManager::OnAtlasRequested([](const std::string& tag, const SpriteAtlasManager::Answer& answer) {
    Engine::Log::Info("请求图集" + tag);
    answer(OriPlugin::Localization::LResources::Load<Engine::SpriteAtlas>(tag));
  });
  SpriteAtlasManager::OnAtlasRegistered([](const std::shared_ptr<Engine::SpriteAtlas>&) {});
}

}  // namespace Shell
