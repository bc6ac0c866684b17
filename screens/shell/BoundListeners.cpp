/*
 * Records each listener's id beside a checked reference to its control, so Clear removes exactly
 * what was added here and skips controls destroyed meanwhile.
 */
#include "screens/shell/BoundListeners.h"

#include "engine/ui/Selectable.h"

namespace Shell {

void BoundListeners::Click(Engine::Button* button, std::function<void()> onClick) {
  if (button) clicks_.emplace_back(button, button->onClick.AddListener(std::move(onClick)));
}

void BoundListeners::Change(Engine::Toggle* toggle, std::function<void(bool)> onChange) {
  if (toggle) changes_.emplace_back(toggle, toggle->onValueChanged.AddListener(std::move(onChange)));
}

void BoundListeners::Clear() {
  for (auto& [button, id] : clicks_)
    if (button) button->onClick.RemoveListener(id);
  for (auto& [toggle, id] : changes_)
    if (toggle) toggle->onValueChanged.RemoveListener(id);
  // Emptying the lists makes a repeated Clear harmless, including the destructor's.
  clicks_.clear();
  changes_.clear();
}

}  // namespace Shell
