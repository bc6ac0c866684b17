#pragma once
// Fits the design canvas to the display: a game area kept between the
// tallest and widest design aspects, bars over the rest of the screen, and
// the device's safe area mapped into the game area.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Shell {

class ScreenFit : public Engine::Component {
 public:
  static ScreenFit* Ins() { return ins_; }

  Engine::Ref<Engine::CanvasScaler> Canvas;  // holds the reference resolution
  Engine::Vector2 Tall{1125, 2436};
  Engine::Vector2 Wide{3, 4};
  bool BottomMargin = true;  // false: the device's bottom inset (a gesture bar) is ignored
  Engine::Ref<Engine::RectTransform> GameArea;
  Engine::Ref<Engine::RectTransform> SafeArea;
  Engine::Ref<Engine::RectTransform> LeftEdge, RightEdge, TopEdge, BottomEdge;

  // Fits to the current screen; nothing when its size is that of the last fit.
  void Resize();
  // The device safe area in canvas units centred like the game area, cut to
  // the game area (the empty rectangle at 0 when they do not meet).
  Engine::Rect GetSafeAreaRect(float scale, const Engine::Rect& gameRect) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool Check() const;
  void FitSafeArea(float scale, Engine::Vector2 gameSize);

  static inline ScreenFit* ins_ = nullptr;
  Engine::Vector2 lastSize{0, 0};
  bool fited = false;
};

}  // namespace Shell
