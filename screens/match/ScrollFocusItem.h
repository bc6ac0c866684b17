#pragma once
// A list row for the remote: when it takes the focus far from the list's
// origin, the list glides for a moment to bring it to the middle.
#include "engine/Object.h"
#include "ui/focus/FocusItem.h"

namespace Engine {
class RectTransform;
}

namespace Match {

class ScrollFocusItem : public OriPlugin::Focus::FocusItem {
 public:
  Engine::Ref<Engine::RectTransform> contentRect;  // none: the content of the list the row is in
  float targetY = 0;
  bool isMove = false;
  float updateTime = 0.2f;
  float timer = 0;
  float closeContentEdge = 320;

  void OnFocused() override;
  void OnLostFocuse() override;

  static void Register();  // "Match.ScrollFocusItem"

 protected:
  void Update() override;

 private:
  Engine::RectTransform* Content();
};

}  // namespace Match
