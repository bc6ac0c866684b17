#pragma once
// Button wiring the screens share: one listener in place of any earlier
// ones, the close button that takes the top screen off the main stack, and
// closing a dialog that may already have gone.
#include <functional>
#include <memory>

#include "ui/stack/UIStack.h"

namespace Engine {
class Button;
}

namespace Shell {

void OnClick(Engine::Button* button, std::function<void()> action);
void BindBack(Engine::Button* button);
// Closes that group when it is still the top of the main stack.
void CloseIfTop(const std::weak_ptr<OriUI::UIGroup>& group);

}  // namespace Shell
