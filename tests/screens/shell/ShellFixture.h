#pragma once
// The shell's two stacks and its core seats on a canvas, the game's own
// templates and text tables in English, a fake client for the link, and
// frames driven by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/ShellSeats.h"
#include "tests/support/FakeClientServices.h"

namespace Gomoku::Test {

class ShellFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    OriPlugin::Localization::Localization::Init(OriPlugin::Localization::LanguageEnum::en);
    auto& dict = OriPlugin::Localization::LocalizedDict::Ins();
    dict.UnLoad();
    for (const char* table : {"UIPrefabText", "ClientScriptText", "KibuText"}) dict.Load(table);
    client = std::make_unique<FakeClient>();
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Shell::ShellSeats>();
    menu = Child("ModMenu", canvas)->AddComponent<Shell::ModMenu>();
    tips = Child("ModTip", canvas)->AddComponent<Shell::ModTip>();
  }

  void TearDown() override {
    Engine::Runtime::Reset();
    client.reset();
  }

  static Engine::GameObject* Child(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* child = Engine::GameObject::Create<Engine::RectTransform>(name);
    child->transform()->SetParent(parent->transform(), false);
    static_cast<Engine::RectTransform*>(child->transform())->StretchOverParent();
    return child;
  }

  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) Engine::Runtime::Tick(kFrame);
  }

  // The component T on the object at path under one of the top group's
  // items ("": the item itself), or none.
  template <class T>
  T* Find(const std::string& path) const {
    for (const OriUI::UIItem& item : menu->TopGroup()->Items()) {
      Engine::Transform* root = item.Instance()->transform();
      Engine::Transform* found = path.empty() ? root : root->Find(path);
      if (T* component = found ? found->gameObject()->GetComponent<T>() : nullptr) return component;
    }
    return nullptr;
  }

  std::unique_ptr<FakeClient> client;
  Shell::ModMenu* menu = nullptr;
  Shell::ModTip* tips = nullptr;
};

}  // namespace Gomoku::Test
