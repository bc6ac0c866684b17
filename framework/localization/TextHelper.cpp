/*
 * Fills the text widget on the same object from the localized texts, and does nothing without a
 * widget.
 */
#include "framework/localization/TextHelper.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace OriLocalization {

void TextHelper::Awake() {
  auto* text = GetComponent<Engine::Text>();
  if (text && !Key.empty()) text->SetText(OriPlugin::Localization::LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugClean() {
  if (auto* text = GetComponent<Engine::Text>()) {
    text->SetFont(nullptr);
    text->SetText({});
  }
}

void TextHelper::DebugRecover() {
  auto* text = GetComponent<Engine::Text>();
  // Only an empty widget is filled, such as DebugClean leaves, so text set since then is kept.
  if (text && text->text().empty()) text->SetText(OriginStringValue);
}

}  // namespace OriLocalization
