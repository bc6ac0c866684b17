#pragma once
// A tab beside a toggle: turning the toggle on activates this tab and
// deactivates the tabs of its active sibling toggles.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine

namespace Shell {

// The tab's new state and its custom argument.
using TabBtnEvent = Engine::UIEvent<bool, std::string>;

class TabBtn : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> activeNode;
  Engine::Ref<Engine::GameObject> disactiveNode;
  std::vector<Engine::Ref<Engine::GameObject>> contents;
  TabBtnEvent onActiveChange;
  std::string customArg;
  bool isActived = false;
  Engine::Ref<Engine::Toggle> toggle;

  // true turns the toggle on; false does nothing (a sibling's turn does).
  void SetActive(bool active);

 protected:
  void Awake() override;

 private:
  void OnToggle(bool isOn);
  void ShowState(bool active);
};

}  // namespace Shell
