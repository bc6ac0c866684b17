/*
 * Listens for rebuilt font textures from Awake to OnDestroy and passes each on to the
 * TextFontReassign components.
 */
#include "framework/localization/TextFontFix.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/TextFontReassign.h"

namespace OriPlugin::UI {

void TextFontFix::Awake() {
  subscription_ = Engine::Text::FontTextureRebuilt().AddListener([this](const Engine::Font* font) {
    // Searched anew at each rebuild, so children added after Awake are reached.
    for (TextFontReassign* reassign : gameObject()->GetComponentsInChildren<TextFontReassign>())
      if (reassign->IsActiveAndEnabled()) reassign->UpdateFont(font);
  });
}

// The listener captures this, so it must be gone before the component is.
void TextFontFix::OnDestroy() { Engine::Text::FontTextureRebuilt().RemoveListener(subscription_); }

}  // namespace OriPlugin::UI
