#pragma once
// One picture of the notice carousel; presses and swipes turn the carousel.
#include "engine/ui/EventHandlers.h"
#include "ui/lists/SimpleCellView.h"

namespace Shell {

class SmallNoticeItem : public SimpleCellView, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  // The pictures come from the carousel, so a cell shows no list data.
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace Shell
