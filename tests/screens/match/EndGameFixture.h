#pragma once
// The endgame screens on the game's own templates and text tables: a real
// client started against the scriptable host, the shell's two stacks on a
// canvas of the phone's design size, the match screens' components, an
// event system for injected touches, the real game screen, and frames on a
// manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientConfig.h"
#include "core/CChess.h"
#include "core/EndGameChapter.h"
#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "core/services/LocalText.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/match/EndGameMapBoard.h"
#include "screens/match/EndGameMapPoint.h"
#include "screens/match/GameBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/StartLanguage.h"
#include "tests/client/ClientFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"

namespace Gomoku::Test {

class EndGameFixture : public ClientTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    ClientTest::SetUp();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    ClientConfig::TVModeOption = tv;
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    Shell::InstallCoreTexts();
    Start();
    Frames(3);
    ASSERT_TRUE(Client::IsInited());
    Engine::Screen::SetResolution(static_cast<int>(design.x), static_cast<int>(design.y));
    events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* rect = static_cast<Engine::RectTransform*>(canvas->transform());
    rect->SetSizeDelta(design);
    rect->SetLocalPosition({design.x / 2, design.y / 2, 0});
    const ShellScene scene = ShellScene::Build(canvas);
    menu = scene.menu;
    tips = scene.tips;
  }

  void TearDown() override {
    if (Client* client = Client::Ins()) client->Destroy();
    LocalText::Install({}, {});
    ClientConfig::TVModeOption.reset();
    CChess::gameInfo.reset();
    ClientTest::TearDown();
    Engine::Time::SetClock(nullptr);
  }

  static void Run(float seconds, float dt = kFrame) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::Runtime::Tick(dt);
  }

  static PlayerModule& Player() { return *Client::Ins()->Player; }
  // The match the open game screen plays; none without the screen.
  static std::shared_ptr<GameInfo> ShownGame() {
    return Match::GameBoard::Ins() ? Match::GameBoard::Ins()->gameInfo : nullptr;
  }
  // Stores a chapter's current level as the player module keeps it.
  static void SetProgress(int chapter, int level) {
    Player().UnlockedEndGame().Set(std::to_string(chapter), level);
    Player().SaveUnlockedEndGame(false);
  }

  // The component T on the object at path under one of the top group's items.
  template <class T>
  T* Find(const std::string& path = "") const {
    for (const OriUI::UIItem& item : menu->TopGroup()->Items()) {
      Engine::Transform* root = item.Instance()->transform();
      Engine::Transform* found = path.empty() ? root : root->Find(path);
      if (T* component = found ? found->gameObject()->GetComponent<T>() : nullptr) return component;
    }
    return nullptr;
  }
  Match::EndGameMapBoard* Map() const { return Find<Match::EndGameMapBoard>(); }
  Match::EndGameMapPoint& Point(int level) const { return *Map()->list.at(static_cast<size_t>(level - 1)); }

  // The text of the toast on screen, empty without one.

  // A press and release at a screen point, as a tap.
  void Tap(Engine::Vector2 at) {
    events->PointerDown(at);
    events->PointerUp(at);
    Run(kFrame);
  }
  static std::string HitAt(Engine::Vector2 at) {
    const auto hits = Engine::EventSystem::RaycastAll(at);
    return hits.empty() ? "nothing" : hits.front().gameObject->Name();
  }
  // The middle of the component's rectangle on the screen.
  static Engine::Vector2 ScreenOf(const Engine::Component& on) {
    const auto corners = static_cast<const Engine::RectTransform*>(on.transform())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  bool tv = false;
  Engine::Vector2 design{1080, 1920};
  Engine::EventSystem* events = nullptr;
  Engine::GameObject* canvas = nullptr;
  Shell::ModMenu* menu = nullptr;
  Shell::ModTip* tips = nullptr;

 private:
  std::shared_ptr<Engine::ManualClock> clock_;
};

}  // namespace Gomoku::Test
