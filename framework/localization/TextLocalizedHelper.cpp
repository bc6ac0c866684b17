#include "framework/localization/TextLocalizedHelper.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace OriPlugin::Localization {

void TextLocalizedHelper::Awake() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) {
    Engine::Log::Error("没有找到Text组件", Name());
    return;
  }
  // An empty key is logged by the look-up and gives the empty text.
  text->SetText(LocalizedUtil::ToLocalized(Key));
}

}  // namespace OriPlugin::Localization
