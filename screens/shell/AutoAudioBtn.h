#pragma once
// A button's click sound on the effects player; a press alone is silent.
#include <string>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Shell {

class AutoAudioBtn : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  std::string AudioClipPath = "Audio/Audio_BtnClick";

  void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace Shell
