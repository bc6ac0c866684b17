/*
 * Resolves an avatar value to a sprite and hands it to a callback. Numbers go to the built-in
 * atlas; addresses go through two in-memory maps and, on a miss, to Download, which stores its
 * result in the map chosen by keep. The callback may therefore run before GetAvatar returns or
 * much later, so it must not assume its target still exists.
 */
#include "screens/shell/AvatarManager.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequest.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/UResources.h"

namespace Shell {

using OriPlugin::Data::Json::JToken;
using OriPlugin::Http::HttpManager;

AvatarManager::Sprites& AvatarManager::keepAvatars() {
  static Sprites sprites;
  return sprites;
}

AvatarManager::Sprites& AvatarManager::cleanableAvatars() {
  static Sprites sprites;
  return sprites;
}

std::shared_ptr<Engine::Sprite> AvatarManager::BuiltIn(int number) {
  const auto atlas = OriPlugin::Update::UResources::Load<Engine::SpriteAtlas>("Avatars");
  return atlas ? atlas->GetSprite(std::to_string(number)) : nullptr;
}

std::shared_ptr<Engine::Sprite> AvatarManager::TryGetAvatar(const std::string& url) {
  for (Sprites* sprites : {&keepAvatars(), &cleanableAvatars()})
    if (auto found = sprites->find(url); found != sprites->end()) return found->second;
  return nullptr;
}

// Drops only the map's share of each sprite; one still held elsewhere lives on through its
// shared_ptr.
void AvatarManager::cleanAvatars() { cleanableAvatars().clear(); }

void AvatarManager::GetAvatar(const JToken& urlOrNum, OnSprite onDone, bool keep) {
  if (urlOrNum.IsNumber()) {
    if (onDone) onDone(BuiltIn(urlOrNum.OptInt(0)));
  } else if (urlOrNum.IsString()) {
    const std::string url = urlOrNum.AsString();
    // A hit is answered from whichever map holds the address; keep matters only when a download is
    // needed.
    if (auto cached = TryGetAvatar(url)) {
      if (onDone) onDone(std::move(cached));
    } else {
      Download(url, std::move(onDone), keep);
    }
  } else {
    Engine::Log::Error("参数只能是整数或url:" + (urlOrNum ? urlOrNum.ToString() : std::string("none")));
  }
}

void AvatarManager::Download(const std::string& url, OnSprite onDone, bool keep) {
  // Player data must never make the client read a local file.
  if (!Engine::WebRequest::IsNetworkUrl(url)) {
    Engine::Log::Warning("avatar address refused: " + url);
    if (onDone) onDone(BuiltIn(0));
    return;
  }
  // onProgress needs the request that Get returns only after taking the callback, so both share
  // this box, filled afterwards. The pointer inside is weak so that the callback does not keep its
  // own request alive; until it is set, lock() gives null and progress is ignored.
  auto request = std::make_shared<std::weak_ptr<OriPlugin::Http::HttpRequest>>();
  auto onResponse = [url, keep, onDone = std::move(onDone)](const std::optional<std::string>& error,
                                                            const std::shared_ptr<Engine::WebRequest>& www) {
    std::shared_ptr<Engine::Texture2D> texture;
    // Checks the finished body as well, since progress reports may not have caught an oversized
    // one. Exactly 2097152 bytes still passes.
    if (!error && www && static_cast<int64_t>(www->Bytes().size()) <= kMaxBytes) texture = www->Texture();
    if (!texture) {
      Engine::Log::Warning("avatar download failed: " + url + " " + error.value_or("not an image"));
      if (onDone) onDone(BuiltIn(0));
      return;
    }
    auto sprite = Engine::Sprite::Whole(std::move(texture));
    (keep ? keepAvatars() : cleanableAvatars())[url] = sprite;
    if (onDone) onDone(std::move(sprite));
  };
  // An answer larger than the cap is ended while it comes in.
  auto onProgress = [request](float) {
    const auto live = request->lock();
    if (live && live->www && live->www->BytesTransferred() > kMaxBytes) live->Abort();
  };
  *request = HttpManager::Get(url, std::move(onResponse), std::move(onProgress), kTimeOut);
}

void AvatarManager::SetAvatarForImage(Engine::Image* image, const JToken& urlOrNum, bool keep) {
  if (!image) return;
  const Engine::Ref<Engine::Image> target(image);
  const auto show = [target](std::shared_ptr<Engine::Sprite> sprite) {
    if (target) target->SetSprite(std::move(sprite));
  };
  // The placeholder must go first: a number or a cached address is answered immediately and would
  // otherwise be overwritten by it. A value of an unsupported kind leaves the placeholder showing.
  GetAvatar(0, show, false);
  GetAvatar(urlOrNum, show, keep);
}

}  // namespace Shell
