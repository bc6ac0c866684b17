/*
 * Builds the menu scene in code, either when the scene manager loads it by name or by a direct
 * Build call. Components and the start language are set up first, then the canvas, then its layers
 * from back to front. Build only wires the root stack; the game itself begins in that stack's
 * Start.
 */
#include "screens/shell/MenuScene.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/CanvasFit.h"
#if GOMOKU_DEBUG_MENU
#include "screens/shell/GMMenu.h"
#endif
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/ShellSeats.h"
#include "screens/shell/StartLanguage.h"

namespace Shell {
namespace {

using Engine::GameObject;

GameObject* Layer(const char* name, GameObject* canvas) {
  GameObject* layer = GameObject::Create<Engine::RectTransform>(name);
  layer->transform()->SetParent(canvas->transform(), false);
  static_cast<Engine::RectTransform*>(layer->transform())->StretchOverParent();
  return layer;
}

// A template that is not found throws, which ends Build with the scene only partly made.
GameObject* Place(const char* templ, GameObject* canvas) {
  const OriUI::UITemplate found = OriUI::UIMod<>::GetTemplate(templ);
  if (!found) throw std::runtime_error(std::string("scene template not found: ") + templ);
  return found->Instantiate(canvas->transform());
}

}  // namespace

void MenuScene::Register(Engine::Vector2 designSize) {
  // The size is captured by value, so every later load of the scene can build with it.
  Engine::SceneManager::RegisterScene(kName, [designSize] { Build(designSize); });
}

ModMenu* MenuScene::Build(Engine::Vector2 designSize) {
  OriPlugin::Localization::RegisterLocalizedComponents();
  RegisterShellComponents();
  // Before the cover and the background show their texts. --lang picks the
  // first start's language only: a language switch restarts the scene into
  // the stored choice.
  UseStartLanguage(std::exchange(ModMenu::LanguageOption, std::nullopt));
  GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  GameObject* canvas = GameObject::Create<Engine::RectTransform>("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = designSize;
  canvas->AddComponent<CanvasFit>()->Fit();
  canvas->AddComponent<ShellSeats>();
  AudioManager::Create();
  // The order of these children is the layering: background, main stack, toast stack, then the
  // cover over them all.
  Place("UI/MainBG", canvas);
  auto* menu = Layer("ModMenu", canvas)->AddComponent<ModMenu>();
  // Must be set before the stack's first frame, because Start returns at once without it and the
  // client would never be created.
  menu->sceneRoot = true;
  Layer("ModTip", canvas)->AddComponent<ModTip>();
  menu->loading = Place("UI/LoadingCover", canvas);
#if GOMOKU_DEBUG_MENU
  GameObject::Create("GMMenu")->AddComponent<GMMenu>();
#endif
  return menu;
}

}  // namespace Shell
