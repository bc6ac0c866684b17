#pragma once
// The grey-out of disabled buttons: one shared material of the shader
// "UI/Default-Grey" that greyed widgets draw with.
#include <memory>
#include <optional>

#include "engine/Color.h"
#include "engine/ui/Material.h"

namespace Engine {
class Button;
class Graphic;
}  // namespace Engine

namespace OriUI {

class UiGrey {
 public:
  // Made by Init; never saved with a scene and never unloaded.
  static std::shared_ptr<Engine::Material> UI_Default_Grey_Mat;

  // Makes the grey material (a missing shader is logged; the material is
  // made all the same).
  static void Init();
  // Runs Init once, when the first scene has loaded (before its first frame).
  static void InitOnFirstScene();

  // Whether the widget draws with the shared grey material.
  static bool IsGrey(const Engine::Graphic* image);
  // The grey material when grey, else originMaterial (none: the widget's default).
  static void SetGreyMaterail(Engine::Graphic* image, bool grey, std::shared_ptr<Engine::Material> originMaterial);
  // Sets the button's interactable state and greys (or restores to their
  // default material) every image on its object and below it that is
  // active in the hierarchy. labelColor is accepted and not applied.
  static void SetBtnDisableGrey(Engine::Button* btn, bool enable, std::optional<Engine::Color> labelColor = {});
};

}  // namespace OriUI
