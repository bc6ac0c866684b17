#pragma once
// What the screens' tests read off the running shell: the toast's text and
// the screen on top of the main stack.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "ui/stack/UIStack.h"

namespace Gomoku::Test {

// The toast's last text, shown or faded out; "" before the first.
inline std::string Tip() {
  const Shell::CommonTip* tip = Shell::CommonTip::Ins();
  return tip && tip->Content ? tip->Content->text() : std::string();
}

// The toast's text while it shows; "" otherwise.
inline std::string ShownTip() {
  const Shell::CommonTip* tip = Shell::CommonTip::Ins();
  return tip && tip->Content && tip->gameObject()->ActiveSelf() ? tip->Content->text() : std::string();
}

// The component T of the last screen of the top group, or none.
template <class T>
T* Top(const Shell::ModMenu* menu) {
  const auto group = menu ? menu->TopGroup() : nullptr;
  return group ? group->Items().back().Instance()->template GetComponent<T>() : nullptr;
}

// The component T of any screen of the top group, or none.
template <class T>
T* InTopGroup(const Shell::ModMenu* menu) {
  const auto group = menu ? menu->TopGroup() : nullptr;
  if (!group) return nullptr;
  for (const auto& item : group->Items())
    if (T* found = item.Instance()->template GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace Gomoku::Test
