#pragma once
// The shell's fixture for avatars: the avatar caches empty around each test,
// the own player with avatar 4, a loopback HTTP service for address avatars
// and frame passes until a download has been served.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/services/PlayerInfo.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "screens/shell/AvatarManager.h"
#include "tests/screens/shell/ShellFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PumpUntil.h"

namespace Gomoku::Test {

class AvatarFixture : public ShellFixture {
 protected:
  explicit AvatarFixture(int64_t myId) : myId_(myId) {}

  void SetUp() override {
    ShellFixture::SetUp();
    ClearAvatars();
    client->player.me = std::make_shared<PlayerInfo>();
    client->player.me->id = myId_;
    client->player.me->name = "me";
    client->player.me->avatar = 4;
  }
  void TearDown() override {
    ClearAvatars();
    ShellFixture::TearDown();
  }

  static bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Engine::Runtime::Tick(0.001f); }, done);
  }
  // The avatar atlas's picture as an image download.
  static LocalHttpServer::Response AvatarPicture(std::chrono::milliseconds delay = {}) {
    LocalHttpServer::Response png;
    png.body = *Engine::Resources::ReadFile(std::string(GOMOKU_RES_DIR) + "/Avatars.png");
    png.contentType = "image/png";
    png.delay = delay;
    return png;
  }
  // The name of the image's sprite, "" without one.
  static std::string NameOf(const Engine::Image* image) {
    return image && image->sprite() ? std::string(image->sprite()->Name()) : std::string();
  }

  LocalHttpServer server;

 private:
  static void ClearAvatars() {
    Shell::AvatarManager::keepAvatars().clear();
    Shell::AvatarManager::cleanableAvatars().clear();
  }

  int64_t myId_;
};

}  // namespace Gomoku::Test
