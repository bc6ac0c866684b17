#pragma once
// The one source of avatar pictures. An avatar value is a number, naming a
// sprite of the built-in atlas "Avatars" ("0" the placeholder), or the
// address of an image fetched once over http(s) and kept in memory. A
// download is capped in size and time; a failed, refused or undecodable one
// shows the placeholder and is fetched again on the next request.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/json/JToken.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Shell {

class AvatarManager {
 public:
  using OnSprite = std::function<void(std::shared_ptr<Engine::Sprite>)>;
  using Sprites = std::map<std::string, std::shared_ptr<Engine::Sprite>>;

  static constexpr float kTimeOut = 15;
  static constexpr int64_t kMaxBytes = 2 * 1024 * 1024;

  // Hands the sprite of the value to onDone, at once or when its download
  // ends; a value of another kind is logged and never answered.
  static void GetAvatar(const OriPlugin::Data::Json::JToken& urlOrNum, OnSprite onDone, bool keep);
  // The placeholder at once, then the avatar when it comes, unless the image
  // was destroyed meanwhile.
  static void SetAvatarForImage(Engine::Image* image, const OriPlugin::Data::Json::JToken& urlOrNum, bool keep);
  static std::shared_ptr<Engine::Sprite> TryGetAvatar(const std::string& url);
  // Releases the downloads not kept for the whole run.
  static void cleanAvatars();

  // The own player's downloads, kept for the whole run; the others.
  static Sprites& keepAvatars();
  static Sprites& cleanableAvatars();

 private:
  static std::shared_ptr<Engine::Sprite> BuiltIn(int number);
  static void Download(const std::string& url, OnSprite onDone, bool keep);
};

}  // namespace Shell
