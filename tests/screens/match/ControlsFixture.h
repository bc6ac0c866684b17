/*
 * Brings up a client and a screen in SetUp, lets a test act through taps, and lets it read the
 * outcome from components and from the frames the server received. SetUp scripts the replies
 * before it starts the client, and builds the screen last. A test goes on with StartMatch, after
 * LogIn when it needs a logged-in player. Tap and Place step one frame before they return, so
 * local effects can be checked at once; network effects take an unknown number of frames and are
 * awaited with Pump.
 */
#pragma once
// The in-match controls on a small stand-in of the game screen: a real
// client started against the scriptable host and the fake game server, the
// shell's stacks and seats, the real board and match controller, the
// controls' own fixture template, and injected taps. Frames are driven by
// hand.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/Defines.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CoreComponents.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/match/ControlsComponents.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ClientFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeGameServer.h"
#include "ui/focus/FocusComponents.h"

namespace Gomoku::Test {

class ControlsTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // A fixed seed makes draws from the shared generator repeat from run to run.
    Engine::Random::Shared().Seed(7);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    OriPlugin::Focus::FocusComponents::Register();
    CoreComponents::Register();
    Match::RegisterControlsComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    // These flags and CChess::gameInfo are static and outlive a test, so they are set here and
    // again in TearDown.
    Defines::UndoCostTip = Defines::EndUndoCostTip = true;
    CChess::gameInfo.reset();
    server.Answer("User.Online", "{}");
    server.Answer("User.AsyncCoin", R"({"coin": 0})");
    server.Answer("User.UploadEndGame", "{}");
    // The JSON is joined around server.Url(), so the client is pointed at this test's own server.
    // With CanAutoLogin false, logging in is left to LogIn.
    host->Script(IdOf("init"),
                 Reply(When::Now, R"({"Config":{"GameServerURL":")" + server.Url() + R"(","CanAutoLogin":false}})"));
    client = Start();
    events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    BuildScreen();
  }

  void TearDown() override {
    CChess::gameInfo.reset();
    Defines::UndoCostTip = Defines::EndUndoCostTip = true;
    client->Destroy();
    // Runs a frame after Destroy while the base fixture is still up; ClientTest::TearDown comes
    // last.
    Frames(1);
    ClientTest::TearDown();
  }

  using Reply = FakeNativeHost::Reply;
  using When = FakeNativeHost::When;

  // A canvas whose world points are the screen's: the board, the stand-in
  // screen, then the shell's stacks above them.
  void BuildScreen() {
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* rect = static_cast<Engine::RectTransform*>(canvas->transform());
    rect->SetSizeDelta({1080, 1920});
    // Half the size as position puts the corners at (0, 0) and (1080, 1920), so world points can
    // go to the event system unconverted.
    rect->SetLocalPosition({540, 960, 0});
    board = Engine::Template::Load("Qizi/ChessBoard")->Instantiate(canvas->transform());
    screen = Fixture()->Instantiate(canvas->transform());
    menu = ShellScene::Build(canvas).menu;
    Frames(2);  // the board's first frame fixes the touch mapping
  }

  static std::shared_ptr<Engine::Template> Fixture() {
    std::ifstream in(std::string(GOMOKU_SOURCE_DIR) + "/tests/screens/match/ControlsBoard.prefab");
    std::stringstream text;
    text << in.rdbuf();
    return Engine::Template::Parse(text.str(), "ControlsBoard");
  }

  CChess& Chess() const { return *board->GetComponent<CChess>(); }

  void StartMatch(std::shared_ptr<GameInfo> info, const CChess::MoveCodes& moves = std::nullopt) {
    // Set before EvtEnter fires, so listeners that read the static find the new match. The pointer
    // is copied here because StartGame takes info by move.
    CChess::gameInfo = info;
    CChess::EvtEnter.Trigger();
    Chess().Clean();
    Chess().StartGame(std::move(info), moves);
    Frames(1);
  }

  // Taps a board point twice: marked, then placed.
  void Place(int x, int y) {
    // Cell to square, square to a point local to the board, then to a world point, which on this
    // canvas is also the screen point.
    const Engine::Vector2 local = Chess().Board->SqToPos(CChessBoard::LocToSq(x, y));
    const auto at = static_cast<Engine::Vector2>(board->transform()->TransformPoint(local));
    events->Tap(at);
    events->Tap(at);
    Frames(1);
  }

  // Frames past the computer's answer (at most 1 s).
  static void AwaitAnswer() { Frames(80); }

  void Tap(const Engine::Component* on) {
    // Corners 0 and 2 are diagonal, so their average is the middle: (100, 200) and (300, 260) give
    // (200, 230).
    const auto corners = static_cast<const Engine::RectTransform*>(on->transform())->GetWorldCorners();
    events->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Frames(1);
  }

  template <class T>
  T* On(const std::string& path) const {
    // Null for a missing object as well as for a missing component; UndoLeft dereferences the
    // result, so its path must exist in the template.
    Engine::Transform* found = screen->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }
  Engine::Button* UndoButton() const { return On<Engine::Button>("UndoBtn"); }
  Engine::Button* DrawButton() const { return On<Engine::Button>("DrawBtn"); }
  Engine::GameObject* UndoBadge() const { return screen->transform()->Find("UndoBtn/Badge")->gameObject(); }
  std::string UndoLeft() const { return On<Engine::Text>("UndoBtn/Badge/Num")->text(); }

  bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Frames(1); }, done);
  }

  // The requests of one action the server received, as frame texts.
  std::vector<std::string> Sent(const std::string& action) const {
    std::vector<std::string> found;
    for (const std::string& frame : server.FramesOfKind("Req"))
      if (FakeGameServer::ActionOf(frame) == action) found.push_back(frame);
    return found;
  }

  void LogIn() {
    // Waits for the request the client sends by itself after starting. The login replies are
    // scripted only then, but still before LoginGame asks for them.
    ASSERT_TRUE(Pump([&] { return Sent("User.Online").size() == 1; }));
    server.Answer("User.Login", R"({"token": "tok-1", "id": 7, "name": "me", "avatar": 3})");
    host->Script(IdOf("login"), Reply(When::AfterFrames, R"({"type": "kibu", "openid": "o", "token": "t"})", 2));
    client->Network->LoginGame(false);
    ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
    Frames(5);
  }

  // A member, so it exists before SetUp needs its URL and is destroyed only after TearDown has
  // destroyed the client.
  FakeGameServer server;
  Client* client = nullptr;
  Engine::EventSystem* events = nullptr;
  Engine::GameObject* board = nullptr;
  Engine::GameObject* screen = nullptr;
  Shell::ModMenu* menu = nullptr;
};

}  // namespace Gomoku::Test
