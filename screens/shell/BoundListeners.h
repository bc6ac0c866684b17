#pragma once
// The listeners a screen adds to its controls when shown and takes off when
// closed, so that a screen kept in the pool never answers twice.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Shell {

class BoundListeners {
 public:
  BoundListeners() = default;
  BoundListeners(const BoundListeners&) = delete;
  BoundListeners& operator=(const BoundListeners&) = delete;
  ~BoundListeners() { Clear(); }

  // A missing control binds nothing.
  void Click(Engine::Button* button, std::function<void()> onClick);
  void Change(Engine::Toggle* toggle, std::function<void(bool)> onChange);
  void Clear();

 private:
  std::vector<std::pair<Engine::Ref<Engine::Button>, int>> clicks_;
  std::vector<std::pair<Engine::Ref<Engine::Toggle>, int>> changes_;
};

}  // namespace Shell
