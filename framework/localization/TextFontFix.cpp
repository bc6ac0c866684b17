#include "framework/localization/TextFontFix.h"

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "framework/localization/TextFontReassign.h"

namespace OriPlugin::UI {

void TextFontFix::Awake() {
  subscription_ = Engine::Font::TextureRebuilt().Subscribe([this](std::shared_ptr<Engine::Font> font) {
    for (TextFontReassign* reassign : gameObject()->GetComponentsInChildren<TextFontReassign>())
      if (reassign->IsActiveAndEnabled()) reassign->UpdateFont(font.get());
  });
}

void TextFontFix::OnDestroy() { Engine::Font::TextureRebuilt().Unsubscribe(subscription_); }

}  // namespace OriPlugin::UI
