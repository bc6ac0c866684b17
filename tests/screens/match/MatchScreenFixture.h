#pragma once
// The match screens on the game's own templates and text tables over a
// started client: the shell's stacks on a canvas whose origin is the
// screen's lower-left corner, an event system for injected taps, a manual
// clock, and frames driven by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/Defines.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/NullAudioBackend.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/match/GameBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ServiceFixture.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeScreens.h"

namespace Gomoku::Test {

class MatchScreenTest : public ServiceTest {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void SetUp() override {
    ServiceTest::SetUp();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::Random::Shared().Seed(7);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    Started();
    Engine::IAudioBackend::Install(sound_);
    Open({1080, 1920});
    Shell::AudioManager::Create();
  }

  void TearDown() override {
    if (Client* client = Client::Ins()) client->Destroy();
    CChess::gameInfo.reset();
    Defines::UndoCostTip = Defines::EndUndoCostTip = Defines::ForbiddenTip = true;
    ServiceTest::TearDown();
    Engine::IAudioBackend::Install(nullptr);
    Engine::Time::SetClock(nullptr);
  }

  // The canvas of a preset: world units are screen pixels.
  void Open(Engine::Vector2 size) {
    events_ = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    canvas_ = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas_->AddComponent<Engine::Canvas>();
    auto* rect = static_cast<Engine::RectTransform*>(canvas_->transform());
    rect->SetSizeDelta(size);
    rect->SetLocalPosition({size.x / 2, size.y / 2, 0});
    scene_ = ShellScene::Build(canvas_);
  }

  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) Engine::Runtime::Tick(kFrame);
  }

  // The active object of that name under the main stack, or none.
  Engine::GameObject* Node(const std::string& name) const { return FindIn(scene_.menu->transform(), name); }
  // The shell's toast shows the text.
  bool Toast(const std::string& text) const {
    for (Engine::Text* t : scene_.tips->gameObject()->GetComponentsInChildren<Engine::Text>(false))
      if (t->text() == text) return true;
    return false;
  }

  // A tap on the middle of the named object's rectangle, then a frame.
  void Tap(const std::string& name) {
    Engine::GameObject* found = Node(name);
    ASSERT_TRUE(found) << name;
    const auto corners = static_cast<Engine::RectTransform*>(found->transform())->GetWorldCorners();
    events_->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Run(kFrame);
  }
  // Two taps on a board point: the first marks it, the second places the stone.
  void Place(int x, int y) {
    CChess* chess = CChess::Ins();
    ASSERT_TRUE(chess);
    const Engine::Vector2 local = chess->Board->SqToPos(CChessBoard::LocToSq(x, y));
    const auto world = static_cast<Engine::Vector2>(chess->Board->transform()->TransformPoint(local));
    events_->Tap(world);
    events_->Tap(world);
    Run(kFrame);
  }

  PlayerModule& Player() const { return *Client::Ins()->Player; }
  int Counted(const char* coinEvent) const { return Player().LocalCoinRecord()[coinEvent].OptInt(0); }

  // The name of the last clip the window's sound played; none before the first.
  std::string LastSound() const {
    return sound_->PlayedClips().empty() ? std::string() : sound_->PlayedClips().back().clip;
  }

 private:
  static Engine::GameObject* FindIn(Engine::Transform* under, const std::string& name) {
    for (int i = 0; i < under->ChildCount(); ++i) {
      Engine::GameObject* child = under->GetChild(i)->gameObject();
      if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
      if (child->Name() == name) return child;
      if (Engine::GameObject* found = FindIn(child->transform(), name)) return found;
    }
    return nullptr;
  }

  std::shared_ptr<Engine::ManualClock> clock_;
  std::shared_ptr<Engine::NullAudioBackend> sound_ = std::make_shared<Engine::NullAudioBackend>();
  Engine::EventSystem* events_ = nullptr;
  Engine::GameObject* canvas_ = nullptr;
  ShellScene scene_{};
};

}  // namespace Gomoku::Test
