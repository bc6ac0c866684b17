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
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/ShellComponents.h"
#include "tests/screens/shell/ShellScene.h"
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
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    client = std::make_unique<FakeClient>();
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    const ShellScene scene = ShellScene::Build(canvas);
    menu = scene.menu;
    tips = scene.tips;
  }

  void TearDown() override {
    Engine::Runtime::Reset();
    client.reset();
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
