/*
 * Ties the type and setting names used in templates to C++ classes and their public fields, so
 * that the factory can create and fill a component by name.
 */
#include "framework/localization/LocalizedComponents.h"

#include "engine/ComponentFactory.h"
#include "framework/localization/ImageSpriteReassign.h"
#include "framework/localization/ShowByLang.h"
#include "framework/localization/TextFontFix.h"
#include "framework/localization/TextFontReassign.h"
#include "framework/localization/TextHelper.h"
#include "framework/localization/TextLocalizedHelper.h"

namespace OriPlugin::Localization {

void RegisterLocalizedComponents() {
  using Engine::ComponentFactory;
  // The strings stand apart from the C++ names: renaming a class or field leaves them valid, while
  // changing a string breaks the templates that use it.
  ComponentFactory::Register<OriLocalization::TextHelper>("OriLocalization.TextHelper")
      .Setting("Key", &OriLocalization::TextHelper::Key)
      .Setting("OriginStringValue", &OriLocalization::TextHelper::OriginStringValue);
  ComponentFactory::Register<TextLocalizedHelper>("OriPlugin.Localization.TextLocalizedHelper")
      .Setting("Key", &TextLocalizedHelper::Key);
  // ShowByLang reads all three settings in Awake, so they must be in place before it runs.
  ComponentFactory::Register<ShowByLang>("OriPlugin.Localization.ShowByLang")
      .Setting("langs", &ShowByLang::langs)
      .Setting("show", &ShowByLang::show)
      .Setting("Targets", &ShowByLang::Targets);
  ComponentFactory::Register<UI::ImageSpriteReassign>("OriPlugin.UI.ImageSpriteReassign")
      .Setting("atlasPath", &UI::ImageSpriteReassign::atlasPath)
      .Setting("spriteName", &UI::ImageSpriteReassign::spriteName)
      .Setting("autoResize", &UI::ImageSpriteReassign::autoResize);
  ComponentFactory::Register<UI::TextFontReassign>("OriPlugin.UI.TextFontReassign")
      .Setting("fontPath", &UI::TextFontReassign::fontPath);
  // No settings: it finds the components it works on by itself.
  ComponentFactory::Register<UI::TextFontFix>("OriPlugin.UI.TextFontFix");
}

}  // namespace OriPlugin::Localization
