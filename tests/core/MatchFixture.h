#pragma once
// A whole match on the real board template: a clean engine on a manual
// clock, the built-in board and stone templates with their images, the
// board under an overlay canvas, an event system for injected touches, the
// fake client and screens, and a seeded random source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CoreComponents.h"
#include "core/GameInfo.h"
#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "framework/security/EncryptedPrefs.h"
#include "tests/support/FakeClientServices.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {

class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    // The loaders look for downloaded packs there; never the player's own folder.
    Engine::DataFolders::SetWritableData(dataDir_.Path());
    Engine::Random::Shared().Seed(7);
    Engine::RegisterUiComponents();
    CoreComponents::Register();
    CChess::gameInfo.reset();
    events_.push_back(Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>());
    Listen();
  }

  void TearDown() override {
    for (const auto& [event, id] : listeners_) event->Remove(id);
    Engine::Runtime::Reset();
    CChess::gameInfo.reset();
    Engine::DataFolders::Reset();
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
  }

  // The board under a canvas whose origin is the screen's lower-left corner.
  void OpenBoard() {
    auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* rect = static_cast<Engine::RectTransform*>(canvas->transform());
    rect->SetSizeDelta({1280, 720});
    rect->SetLocalPosition({640, 400, 0});
    board_ = Engine::Template::Load("Qizi/ChessBoard")->Instantiate(canvas->transform());
    Engine::Runtime::Tick(0.02f);  // the board's first frame fixes the touch mapping
  }

  CChess& Chess() const { return *board_->GetComponent<CChess>(); }
  CChessBoard& Board() const { return *board_->GetComponent<CChessBoard>(); }
  Engine::EventSystem& Events() const { return *events_.front(); }

  void Start(std::shared_ptr<GameInfo> info, const CChess::MoveCodes& moves = std::nullopt) {
    if (!board_) OpenBoard();
    Chess().Clean();
    Chess().StartGame(std::move(info), moves);
  }

  // Frames until the computer's answer has landed (the wait is at most 1 s).
  static void Wait(float seconds = 1.1f, float dt = 0.1f) {
    for (float t = 0; t < seconds; t += dt) Engine::Runtime::Tick(dt);
  }

  // The screen position of a board point.
  Engine::Vector2 ScreenOf(int x, int y) const {
    const Engine::Vector2 local = Board().SqToPos(CChessBoard::LocToSq(x, y));
    return static_cast<Engine::Vector2>(board_->transform()->TransformPoint(local));
  }

  // The stone objects on the board that are not on their way out.
  int LiveStones() const {
    int n = 0;
    const Engine::Transform* root = Chess().PieceRoot.Get();
    for (int i = 0; i < root->ChildCount(); ++i) n += root->GetChild(i)->gameObject()->IsDestroyPending() ? 0 : 1;
    return n;
  }

  static void SetPref(const char* key, bool value) { OriPlugin::Security::EncryptedPrefs::SetBool(key, value); }

  std::vector<std::string> log;  // the five events in the order they were raised

  FakeClient client;
  FakeCommonTip tip;
  FakeAudioManager audio;
  Engine::GameObject* board_ = nullptr;

 private:
  void Listen() {
    const std::pair<ClientEvent*, const char*> events[] = {{&CChess::EvtEnter, "Enter"},
                                                           {&CChess::EvtStart, "Start"},
                                                           {&CChess::EvtMove, "Move"},
                                                           {&CChess::EvtUndo, "Undo"},
                                                           {&CChess::EvtGameEnd, "GameEnd"}};
    for (const auto& [event, name] : events) {
      const std::string label = name;
      listeners_.emplace_back(event, event->Register([this, label](const ClientEvent&, const ClientEvent::Args& args) {
        log.push_back(args.empty() ? label : label + "(" + std::to_string(args.size()) + ")");
      }));
    }
  }

  TempDir dataDir_;
  std::shared_ptr<Engine::ManualClock> clock_;
  std::vector<Engine::EventSystem*> events_;
  std::vector<std::pair<ClientEvent*, ClientEvent::ListenerId>> listeners_;
};

}  // namespace Gomoku::Test
