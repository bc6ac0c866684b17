#pragma once
// The shell as the scene holds it: the core seats on the canvas, the main
// stack and the toast stack above it; and the game's text tables and font
// of a language.
#include "engine/GameObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextFontReassign.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/ShellSeats.h"

namespace Gomoku::Test {

inline void UseLanguage(OriPlugin::Localization::LanguageEnum lang) {
  OriPlugin::Localization::Localization::Init(lang);
  auto& dict = OriPlugin::Localization::LocalizedDict::Ins();
  dict.UnLoad();
  for (const char* table : {"UIPrefabText", "ClientScriptText", "KibuText"}) dict.Load(table);
  Engine::GlyphAtlas::SetDefaultFont(OriPlugin::UI::TextFontReassign::SystemFontFor(lang));
}

struct ShellScene {
  Shell::ModMenu* menu;
  Shell::ModTip* tips;

  static Engine::GameObject* Layer(const char* name, Engine::Transform* canvas) {
    Engine::GameObject* child = Engine::GameObject::Create<Engine::RectTransform>(name);
    child->transform()->SetParent(canvas, false);
    static_cast<Engine::RectTransform*>(child->transform())->StretchOverParent();
    return child;
  }

  static ShellScene Build(Engine::GameObject* canvas) {
    canvas->AddComponent<Shell::ShellSeats>();
    return {Layer("ModMenu", canvas->transform())->AddComponent<Shell::ModMenu>(),
            Layer("ModTip", canvas->transform())->AddComponent<Shell::ModTip>()};
  }

  // The shell's components made known, the language's tables loaded and the
  // shell built on a fresh canvas of its own.
  static ShellScene OnNewCanvas(OriPlugin::Localization::LanguageEnum lang) {
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    UseLanguage(lang);
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    return Build(canvas);
  }
};

}  // namespace Gomoku::Test
