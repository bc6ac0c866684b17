/*
 * Starts a whole client against a server in the same process and leaves it logged in before a
 * test's body runs. SetUp registers the components, builds the scene, starts the server, hands its
 * address to the client through the host's "init" reply, and pumps frames until the login and the
 * coins have arrived. A test then drives the menu on one side and extra peers or the server's
 * world on the other. What the client would have shown as a game lands in `opened`, in the order
 * of the calls.
 */
#pragma once
// The online screens on the game's own templates and text tables, with the
// whole client logged in at the stand-in server on loopback. The game screen
// is not part of it: its opening through the network module's seam is
// recorded instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/NetworkModule.h"
#include "client/PlayerModule.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/LobbyComponents.h"
#include "screens/match/MatchEntries.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/StandInPeer.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"
#include "ui/focus/FocusComponents.h"

namespace Gomoku::Test {

class LobbyTest : public ClientTest {
 protected:
  // One call of NetworkModule's OpenGame. The desk is null when a replay is opened, so check the
  // mode before reading it.
  struct Opened {
    std::shared_ptr<GameInfo> info;
    std::shared_ptr<DeskInfo> desk;
  };

  void SetUp() override {
    ClientTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    OriPlugin::Focus::FocusComponents::Register();
    Match::RegisterLobbyComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    static_cast<Engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
    menu = ShellScene::Build(canvas).menu;
    StandIn::ServerOptions options;
    options.RobotWaitMs = 600000;
    options.StartCoins = 50000;
    server = std::make_unique<StandIn::StandInServer>(options);
    // The address comes from the running server, so this reply can only be put together after the
    // server is made, and it must be scripted before Start().
    const std::string init = R"({"Config":{"GameServerURL":")" + server->Url() +
                             R"(","CanAutoLogin":false},"LoginData":{"type":"visitor"}})";
    host->Script(IdOf("init"), FakeNativeHost::Reply(FakeNativeHost::When::Now, init));
    NetworkModule::screens.OpenGame = [this](std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk) {
      opened.push_back({std::move(info), std::move(desk)});
    };
    Match::ServeInvitations();
    client = Start();
    // The login alone is not enough: the coins must have reached the client too, as the tests
    // compare them with the rooms' limits. 50000 is the StartCoins set above.
    ASSERT_TRUE(Pump([&] { return client->Network->IsLogin() && client->Player->Coin() == 50000; }));
    me = client->Player->Me()->id;
  }
  // The peers and the client go while their server still runs; the server follows once the base
  // fixture is down.
  void TearDown() override {
    peers.clear();
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
    server.reset();
    // The hooks are static and OpenGame holds `this`, so left in place they would call into a
    // destroyed fixture.
    NetworkModule::screens = {};
    FriendModule::screens = {};
  }

  static bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Frames(1); }, done);
  }
  // The reference stays good while more peers are added, since the vector holds pointers; it ends
  // with TearDown. A failed login marks the test as failed but still returns the peer.
  StandInPeer& Peer(const std::string& udid) {
    peers.push_back(std::make_unique<StandInPeer>(server->Url(), udid, [] { return int64_t{10000}; }));
    EXPECT_TRUE(peers.back()->LogIn()) << udid;
    return *peers.back();
  }

  // The confirm dialog's content, once it shows.
  std::string Asked() {
    EXPECT_TRUE(Pump([&] { return InTopGroup<Shell::CommonDialog>(menu) != nullptr; }));
    const auto* dialog = InTopGroup<Shell::CommonDialog>(menu);
    return dialog ? dialog->ContentText->text() : "";
  }
  static std::string T(const char* key) { return OriPlugin::Localization::LocalizedUtil::t(key); }
  template <class... Args>
  static std::string T(const char* key, const Args&... args) {
    return OriPlugin::Localization::LocalizedUtil::t(key, args...);
  }
  static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "<none>"; }

  // Asks the server's own world, not the client's idea of it. The id must belong to an account, as
  // the result of Find is dereferenced; a player without a desk gives false.
  bool SeatedAt(int id, OnlineGameMode mode) {
    bool seated = false;
    server->Inspect([&](StandIn::World& world) {
      if (const auto seat = world.seating.SeatOf(*world.accounts.Find(id)); seat.desk) seated = seat.desk->Mode == mode;
    });
    return seated;
  }

  std::unique_ptr<StandIn::StandInServer> server;
  std::vector<std::unique_ptr<StandInPeer>> peers;
  Client* client = nullptr;
  Shell::ModMenu* menu = nullptr;
  std::vector<Opened> opened;
  int me = 0;
};

}  // namespace Gomoku::Test
