/*
 * Collects font rebuild notices as flags, one node per font, and works them off in LateUpdate.
 * Awake settles which instance is in charge, and only that one subscribes in Start.
 */
#include "ui/util/UIFontDirty.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace OriUI {

Engine::Ref<UIFontDirty> UIFontDirty::m_Instance;

void UIFontDirty::Awake() {
  if (m_Instance && m_Instance.Get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  m_Instance = this;
}

void UIFontDirty::Start() {
  // A duplicate awaiting destruction must not subscribe.
  if (m_Instance.Get() != this) return;
  subscription_ = Engine::Text::FontTextureRebuilt().AddListener(
      [this](const Engine::Font* font) { OnFontTextureRebuilt(font); });
  m_RebuildForFont = &Engine::Text::RebuildForFont;
}

void UIFontDirty::OnFontTextureRebuilt(const Engine::Font* font) {
  for (auto& node : m_FontUpdateList) {
    if (node.font() == font) {
      node.Validate();
      return;
    }
  }
  // A new node starts out marked, so the first notice for a font also leads to a refresh.
  m_FontUpdateList.emplace_back(font);
}

void UIFontDirty::LateUpdate() {
  if (!m_RebuildForFont) return;
  for (auto& node : m_FontUpdateList) {
    if (!node.NeedUpdate()) continue;
    m_RebuildForFont(node.font());
    node.Invalidate();
  }
}

void UIFontDirty::OnDestroy() {
  // A duplicate never subscribed, so its subscription_ is still 0 and there is nothing to remove.
  if (subscription_) Engine::Text::FontTextureRebuilt().RemoveListener(subscription_);
  if (m_Instance.Get() == this) m_Instance.Reset();
}

}  // namespace OriUI
