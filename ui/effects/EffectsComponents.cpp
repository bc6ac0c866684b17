/*
 * Ties the type names that templates and scenes use to the effect classes, and setting names to
 * their fields. The one public function runs three groups in turn: image shapes, screen masks and
 * animated effects. A setting that matches a public field is bound by member pointer, while one
 * that needs a setter or a conversion goes through a lambda. The engine's widgets are registered
 * before the groups, because some shapes name a widget class as their base.
 */
#include "ui/effects/EffectsComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/ui/RenderSettings.h"
#include "engine/ui/UiComponents.h"
#include "ui/effects/AnimatorCheckEnd.h"
#include "ui/effects/CircleImage.h"
#include "ui/effects/ClipImageByMoveVert.h"
#include "ui/effects/CutCornerClipEffect.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/PotSprite.h"
#include "ui/effects/QuadMask.h"
#include "ui/effects/RawImagePot.h"
#include "ui/effects/Rotate.h"
#include "ui/effects/Typewriter.h"
#include "ui/effects/UVMove.h"

namespace OriUI {

namespace {
using Engine::ComponentFactory;

void RegisterShapes() {
  // The strings are the keys that templates look up, so renaming a field must leave its string as
  // it is.
  ComponentFactory::Register<CircleImage>("OriUI.CircleImage")
      .Inherit<Engine::Image>()
      .Setting("fillPercent", &CircleImage::fillPercent)
      .Setting("fill", &CircleImage::fill)
      .Setting("thickness", &CircleImage::thickness)
      .Setting("segements", &CircleImage::segements);
  ComponentFactory::Register<ClipImageByMoveVert>("OriUI.ClipImageByMoveVert")
      .Setting("LT", &ClipImageByMoveVert::LT)
      .Setting("LB", &ClipImageByMoveVert::LB)
      .Setting("RT", &ClipImageByMoveVert::RT)
      .Setting("RB", &ClipImageByMoveVert::RB);
  ComponentFactory::Register<CutCornerClipEffect>("OriUI.CutCornerClipEffect");
  ComponentFactory::Register<RawImagePot>("OriUI.RawImagePot")
      .Inherit<Engine::RawImage>()
      .Setting("OriginSize", &RawImagePot::OriginSize);
  // Texture, size and transparency are private and go through setters that raise the sprite's
  // update flag; Color is written directly, since LateUpdate copies it into the mesh.
  ComponentFactory::Register<OriPlugin::PotSprite>("OriPlugin.PotSprite")
      .Setting<std::shared_ptr<Engine::Texture2D>>(
          "_texture", [](OriPlugin::PotSprite& p, std::shared_ptr<Engine::Texture2D> t) { p.SetTexture(std::move(t)); })
      .Setting("Color", &OriPlugin::PotSprite::Color)
      .Setting<Engine::Vector2>("_size", [](OriPlugin::PotSprite& p, Engine::Vector2 s) { p.SetSize(s); })
      .Setting<bool>("_transparent", [](OriPlugin::PotSprite& p, bool on) { p.SetTransparent(on); });
}

void RegisterMasks() {
  // Camera may be left unset, as Start then takes the camera on the mask's own object.
  ComponentFactory::Register<OriPlugin::QuadMask>("OriPlugin.QuadMask")
      .Setting("Camera", &OriPlugin::QuadMask::Camera)
      .Setting<Engine::SettingSource>("Material", [](OriPlugin::QuadMask& m, const Engine::SettingSource& s) {
        m.Material = Engine::ReadMaterialSetting(s);
      });
  ComponentFactory::Register<Game::DarkHole>("Game.DarkHole")
      .Setting("cam", &Game::DarkHole::cam)
      .Setting("Alpha", &Game::DarkHole::Alpha);
}

void RegisterAnimated() {
  // Without a Renderer setting, Awake takes the renderer on the same object.
  ComponentFactory::Register<UVMove>("OriUI.UVMove")
      .Setting("Speed", &UVMove::Speed)
      .Setting("PropertyName", &UVMove::PropertyName)
      .Setting("Renderer", &UVMove::Renderer)
      .Setting("SharedMaterial", &UVMove::SharedMaterial);
  ComponentFactory::Register<Rotate>("OriUI.Rotate")
      .Setting("eulerAngle", &Rotate::eulerAngle)
      .Setting("timeScale", &Rotate::timeScale);
  // The delay is in seconds per character; 0 or less reveals the whole text at once.
  ComponentFactory::Register<Typewriter>("OriUI.Typewriter")
      .Setting("delayBetweenSymbols", &Typewriter::delayBetweenSymbols)
      .Setting("typeSoundEffects", &Typewriter::typeSoundEffects)
      .Setting("audioSourceForTypeEffect", &Typewriter::audioSourceForTypeEffect);
  ComponentFactory::Register<AnimatorCheckEnd>("OriUI.AnimatorCheckEnd").Setting("animator", &AnimatorCheckEnd::animator);
}
}  // namespace

void RegisterEffectsComponents() {
  // Engine.Image stands for the whole widget set: if it is known, the others are taken as known
  // too.
  if (!ComponentFactory::IsRegistered("Engine.Image")) Engine::RegisterUiComponents();
  RegisterShapes();
  RegisterMasks();
  RegisterAnimated();
}

}  // namespace OriUI
