#pragma once
// Refreshes the texts of a font once per frame after its glyph texture was
// rebuilt, however many notices arrived. One live instance per game: a
// second one destroys its own object.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Font.h"
#include "engine/Object.h"

namespace OriUI {

class UIFontDirty : public Engine::Component {
 public:
  class FontUpdateNode {
   public:
    explicit FontUpdateNode(const std::shared_ptr<Engine::Font>& font) : m_FontRebuilt(font) { Validate(); }
    void Validate() { m_FontTextureRebuilt = !m_FontRebuilt.expired(); }
    void Invalidate() { m_FontTextureRebuilt = false; }
    bool NeedUpdate() const { return m_FontTextureRebuilt && !m_FontRebuilt.expired(); }
    std::shared_ptr<Engine::Font> font() const { return m_FontRebuilt.lock(); }

   private:
    std::weak_ptr<Engine::Font> m_FontRebuilt;
    bool m_FontTextureRebuilt = false;
  };

  static Engine::Ref<UIFontDirty> m_Instance;

  const std::vector<FontUpdateNode>& FontUpdateList() const { return m_FontUpdateList; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnFontTextureRebuilt(const std::shared_ptr<Engine::Font>& font);

  std::function<void(const Engine::Font*)> m_RebuildForFont;
  std::vector<FontUpdateNode> m_FontUpdateList;
  uint64_t subscription_ = 0;
};

}  // namespace OriUI
