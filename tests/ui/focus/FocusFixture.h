#pragma once
// Focus scenes built from template texts on a clean engine at 60 frames a
// second, driven by the remote's key codes as the window reports them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "ui/focus/FocusComponents.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace FocusTest {

using OriPlugin::Focus::FocusItem;
using OriPlugin::Focus::FocusManager;

// Counts the clicks its object receives.
class ClickCounter : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
};

constexpr float kFrame = 1.0f / 60;

// A focusable image of 20 x 20 at a place in its parent, with a click counter.
inline std::string Item(const std::string& name, float x, float y, const std::string& kind = "OriPlugin.Focus.FocusItem",
                        const std::string& settings = "{}", const std::string& more = "") {
  return R"({"name": ")" + name + R"(", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [20, 20], "anchoredPosition": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(]}}, "components": [{"type": "Engine.Image"}, {"type": ")" + kind +
         R"(", "id": ")" + name + R"(", "settings": )" + settings + R"(}, {"type": "Test.ClickCounter"})" + more + "]}";
}
// A root with a focus scope over the given children.
inline std::string Scope(const std::string& name, const std::string& children, const std::string& root = "{}") {
  return R"({"name": ")" + name + R"(", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [1280, 720]}}, "components": [{"type": "OriPlugin.Focus.FocusRoot", "settings": )" +
         root + R"(}], "children": [)" + children + "]}";
}


class FocusFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    Engine::Screen::SetResolution(1280, 720);
    Engine::RegisterUiComponents();
    OriPlugin::Focus::FocusComponents::Register();
    Engine::ComponentFactory::Register<ClickCounter>("Test.ClickCounter");
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    Engine::Runtime::Reset();
  }

  static void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(kFrame);
  }
  // A press in one frame and the release in the next.
  static void Key(Engine::KeyCode key) {
    Engine::Input::PressKey(key);
    Frames();
    Engine::Input::ReleaseKey(key);
    Frames();
  }
  static FocusManager& Manager() { return *FocusManager::Ins(); }
  static FocusItem* Current() { return Manager().CurrentFocusItem.Get(); }

  static Engine::GameObject* Build(const std::string& text, Engine::Transform* parent = nullptr) {
    return Engine::Template::Parse(text)->Instantiate(parent);
  }
  template <class T = FocusItem>
  static T* Find(Engine::GameObject* root, const std::string& path) {
    Engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }
  static int Clicks(const FocusItem* item) { return item->GetComponent<ClickCounter>()->clicks; }

  std::shared_ptr<Engine::ManualClock> clock;
};

}  // namespace FocusTest
