#pragma once
namespace OriPlugin::Localization {

// Lets templates carry TextHelper, TextLocalizedHelper, ShowByLang,
// ImageSpriteReassign, TextFontReassign and TextFontFix (idempotent).
void RegisterLocalizedComponents();

}  // namespace OriPlugin::Localization
