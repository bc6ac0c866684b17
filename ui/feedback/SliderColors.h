#pragma once
// Colours an image (the slider's first one unless set) along a scale of
// colours as the slider on the same object moves.
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace OriUI {

class SliderColors : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> target;
  std::vector<Engine::Color> colors = {
      {1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 0, 1}};  // red, yellow, green

  void OnValueChanged(float value);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Color At(int i) const { return colors[static_cast<size_t>(i)]; }

  Engine::Ref<Engine::Slider> mSlider;
  int listener_ = -1;
};

}  // namespace OriUI
