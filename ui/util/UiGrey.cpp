/*
 * Greys widgets by swapping in one shared material, and recognises them by comparing against that
 * same pointer. Init has to run first: until then the shared material is null and greying sets no
 * material.
 */
#include "ui/util/UiGrey.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace OriUI {

std::shared_ptr<Engine::Material> UiGrey::UI_Default_Grey_Mat;

void UiGrey::Init() {
  auto shader = Engine::Shader::Find("UI/Default-Grey");
  if (!shader) Engine::Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
  auto material = std::make_shared<Engine::Material>(std::move(shader));
  material->name = "UI_Default_Grey_Mat";
  material->dontSave = true;
  UI_Default_Grey_Mat = std::move(material);
}

void UiGrey::InitOnFirstScene() {
  static uint64_t subscription = 0;
  // The id is never reset, so repeated calls do not subscribe again, even after Init has run.
  if (subscription != 0) return;
  subscription = Engine::SceneManager::SceneLoaded().Subscribe([](const std::string&) {
    // Unsubscribes first, so later scene loads do not replace the material that greyed widgets are
    // compared with.
    Engine::SceneManager::SceneLoaded().Unsubscribe(subscription);
    Init();
  });
}

bool UiGrey::IsGrey(const Engine::Graphic* image) {
  // Without the check for a null shared material, a widget with a null material would count as
  // grey before Init.
  return image && UI_Default_Grey_Mat && image->material() == UI_Default_Grey_Mat;
}

void UiGrey::SetGreyMaterail(Engine::Graphic* image, bool grey, std::shared_ptr<Engine::Material> originMaterial) {
  if (!image) return;
  image->SetMaterial(grey ? UI_Default_Grey_Mat : std::move(originMaterial));
}

void UiGrey::SetBtnDisableGrey(Engine::Button* btn, bool enable, std::optional<Engine::Color> /*labelColor*/) {
  if (!btn) return;
  btn->SetInteractable(enable);
  // Enabling passes no original material, so an image that had a custom one ends up with its
  // default.
  for (Engine::Image* image : btn->gameObject()->GetComponentsInChildren<Engine::Image>())
    SetGreyMaterail(image, !enable, nullptr);
}

}  // namespace OriUI
