#pragma once
// A chain of canvas-group fades played by the object's alpha tween, each
// after its own wait, each followed by its action. Playing a new chain or
// killing it cuts the running one off: its remaining actions never run.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Shell {

class FadeSequence {
 public:
  struct Step {
    float wait = 0;      // real seconds before the fade starts
    float duration = 0;  // real seconds of the fade; 0 sets the alpha at once
    float alpha = 0;     // the alpha faded to
    std::function<void()> then;
  };

  void Play(Engine::GameObject* target, std::vector<Step> steps);
  void Kill();
  bool Running() const { return state_ && !state_->cut && state_->next < state_->steps.size(); }

 private:
  struct State {
    Engine::Ref<Engine::GameObject> target;
    std::vector<Step> steps;
    size_t next = 0;
    bool cut = false;
  };
  static void Run(const std::shared_ptr<State>& state);
  static void Finish(const std::weak_ptr<State>& handle);

  std::shared_ptr<State> state_;
};

}  // namespace Shell
