#pragma once
// A screen's back button: a click or the back key closes the top group of
// the main stack and resumes what it uncovers. Only the buttons of the top
// group answer the key, and one release closes one group: a dialog's back
// key must not also close the screen under it.
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Shell {

class MenuBackBtn : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  bool destroy = true;
  bool dontRespondToEscapeKey = false;

  void OnPointerClick(Engine::PointerEventData& pointer) override;

 protected:
  void Update() override;

 private:
  bool InTopGroup() const;
  void Back() const;

  // The frame whose back key release has closed a group already.
  static inline int answeredFrame_ = -1;
};

}  // namespace Shell
