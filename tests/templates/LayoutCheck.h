#pragma once
// What a screen template must hold on a screen of a given size in the
// current language: each text fits its rectangle at its size (with best fit,
// at its smallest), no control or text lies outside the screen, no two
// buttons overlap (but two on different hidden pages, which never show
// together), and every text key it names is in the text tables.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextLocalizedHelper.h"

namespace Gomoku::Test {

struct Box {
  float xMin, yMin, xMax, yMax;
  bool Inside(const Box& outer) const {
    constexpr float kSlack = 0.5f;
    return xMin >= outer.xMin - kSlack && yMin >= outer.yMin - kSlack && xMax <= outer.xMax + kSlack &&
           yMax <= outer.yMax + kSlack;
  }
  bool Overlaps(const Box& other) const {
    return std::min(xMax, other.xMax) > std::max(xMin, other.xMin) &&
           std::min(yMax, other.yMax) > std::max(yMin, other.yMin);
  }
};

inline Box BoxOf(const Engine::Component& on) {
  const auto corners = static_cast<const Engine::RectTransform*>(on.transform())->GetWorldCorners();
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& c : corners) {
    box.xMin = std::min(box.xMin, c.x);
    box.yMin = std::min(box.yMin, c.y);
    box.xMax = std::max(box.xMax, c.x);
    box.yMax = std::max(box.yMax, c.y);
  }
  return box;
}

// From the template's root, without the screen it is placed on.
inline std::string PathOf(const Engine::Component& on) {
  std::string path = on.gameObject()->Name();
  for (const Engine::Transform* t = on.transform()->Parent(); t && t->Parent(); t = t->Parent()) path = t->gameObject()->Name() + "/" + path;
  return path;
}

// A text that does not fit at the size it draws at, at best its smallest.
inline bool Overflows(Engine::Text& text) {
  if (text.text().empty()) return false;
  const Box box = BoxOf(text);
  const bool bestFit = text.ResizeTextForBestFit();
  if (bestFit) {
    if (text.EffectiveFontSize() > text.ResizeTextMinSize()) return false;
    text.SetResizeTextForBestFit(false);
  }
  const int size = text.FontSize();
  if (bestFit) text.SetFontSize(text.ResizeTextMinSize());
  const bool wraps = text.HorizontalOverflow() == Engine::HorizontalWrapMode::Wrap;
  bool over = text.PreferredHeight() > box.yMax - box.yMin + 0.5f;
  if (!wraps) over = over || text.PreferredWidth() > box.xMax - box.xMin + 0.5f;
  if (bestFit) {
    text.SetFontSize(size);
    text.SetResizeTextForBestFit(true);
  }
  return over;
}

// The nearest object above (or at) the component hidden in the template: the
// page it belongs to, none when it always shows.
inline const Engine::GameObject* HiddenPageOf(const Engine::Component& on) {
  for (const Engine::Transform* t = on.transform(); t; t = t->Parent())
    if (!t->gameObject()->ActiveSelf()) return t->gameObject();
  return nullptr;
}

inline bool OnOtherPages(const Engine::Component& a, const Engine::Component& b) {
  const Engine::GameObject *pageA = HiddenPageOf(a), *pageB = HiddenPageOf(b);
  return pageA && pageB && pageA != pageB;
}

// The problems of one template, placed on a screen of the size given.
inline std::vector<std::string> LayoutProblems(const Engine::Template& templ, Engine::Vector2 screen) {
  using Engine::GameObject;
  std::vector<std::string> problems;
  GameObject* root = GameObject::Create<Engine::RectTransform>("Screen");
  static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta(screen);
  GameObject* instance = templ.Instantiate(root->transform());
  const Box bounds{-screen.x / 2, -screen.y / 2, screen.x / 2, screen.y / 2};
  const auto& dict = OriPlugin::Localization::LocalizedDict::Ins();
  for (auto* helper : instance->GetComponentsInChildren<OriPlugin::Localization::TextLocalizedHelper>(true))
    if (dict.Localized(helper->Key) == helper->Key) problems.push_back(PathOf(*helper) + ": no text for key " + helper->Key);
  for (Engine::Text* text : instance->GetComponentsInChildren<Engine::Text>(true)) {
    if (Overflows(*text)) problems.push_back(PathOf(*text) + ": text does not fit: " + text->text());
    if (!text->text().empty() && !BoxOf(*text).Inside(bounds)) problems.push_back(PathOf(*text) + ": off the screen");
  }
  const auto buttons = instance->GetComponentsInChildren<Engine::Button>(true);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!BoxOf(*buttons[i]).Inside(bounds)) problems.push_back(PathOf(*buttons[i]) + ": off the screen");
    for (size_t j = i + 1; j < buttons.size(); ++j)
      if (BoxOf(*buttons[i]).Overlaps(BoxOf(*buttons[j])) && !OnOtherPages(*buttons[i], *buttons[j]))
        problems.push_back(PathOf(*buttons[i]) + " overlaps " + PathOf(*buttons[j]));
  }
  Engine::Object::DestroyImmediate(root);
  return problems;
}

}  // namespace Gomoku::Test
