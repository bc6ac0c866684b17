#pragma once
// Refreshes the texts of a font once per frame after its glyph texture was
// rebuilt, however many notices arrived. One live instance per game: a
// second one destroys its own object.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Font;
}

namespace OriUI {

class UIFontDirty : public Engine::Component {
 public:
  class FontUpdateNode {
   public:
    explicit FontUpdateNode(const Engine::Font* font) : m_FontRebuilt(font) { Validate(); }
    void Validate() { m_FontTextureRebuilt = m_FontRebuilt != nullptr; }
    void Invalidate() { m_FontTextureRebuilt = false; }
    bool NeedUpdate() const { return m_FontTextureRebuilt && m_FontRebuilt != nullptr; }
    const Engine::Font* font() const { return m_FontRebuilt; }

   private:
    const Engine::Font* m_FontRebuilt;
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
  void OnFontTextureRebuilt(const Engine::Font* font);

  std::function<void(const Engine::Font*)> m_RebuildForFont;
  std::vector<FontUpdateNode> m_FontUpdateList;
  int subscription_ = 0;
};

}  // namespace OriUI
