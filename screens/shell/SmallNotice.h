#pragma once
// The notice-picture carousel: one picture every 3 s, turned by hand with a
// swipe; a press holds it for 5 s.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Shell {

class SmallNotice : public Engine::Component {
 public:
  static constexpr float kPeriod = 3, kHold = 5, kScroll = 0.2f, kSwipe = 30;

  static SmallNotice* instance() { return instance_; }

  Engine::Ref<Engine::ScrollRect> Content;
  std::vector<std::shared_ptr<Engine::Sprite>> notices;
  int length = 0;
  int ShowIndex = 0;

  void SetData(std::vector<std::shared_ptr<Engine::Sprite>> pictures);
  // A press on a picture: the rotation waits.
  void Hold();
  // Its release, moved dx pixels sideways: a swipe left shows the next.
  void Release(float dx);

 protected:
  void Awake() override { instance_ = this; }
  void OnDestroy() override;
  void Update() override;

 private:
  void StartRotation();
  void ShowNext();
  float PositionOf(int index) const;

  static inline SmallNotice* instance_ = nullptr;
  Engine::TaskHandle rotation_, resume_;
  int shown_ = 0;
  float from_ = 0, to_ = 0, scrolled_ = kScroll;
};

}  // namespace Shell
