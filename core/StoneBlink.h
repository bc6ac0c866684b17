#pragma once
// The last-stone blink: an endless back-and-forth fade of one graphic's
// alpha, on unscaled time, run as a frame task of its owner. Cancelling the
// handle kills it where it stands.
#include "engine/FrameTask.h"

namespace Engine {
class Component;
class Graphic;
}  // namespace Engine

class StoneBlink {
 public:
  static Engine::TaskHandle Start(Engine::Component* owner, Engine::Graphic* target, float toAlpha, float duration);
};
