#pragma once
// The pointer notices a feedback component answers, in this order: enter,
// down, click, up, exit. They are the UI system's own handler interfaces,
// so the event system delivers them to the component's object.
#include "engine/ui/EventHandlers.h"

namespace OriUI {

class PointerFeedbackEvents : public Engine::IPointerEnterHandler,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerExitHandler {};

}  // namespace OriUI
