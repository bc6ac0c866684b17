#pragma once
// Shows or hides objects by the answer of a question on another component:
// a parameterless bool method, reached by name through the component's
// registered properties.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Shell {

class ShowByFunc : public Engine::Component {
 public:
  Engine::Ref<Engine::Component> InvokeTarget;
  std::string FuncName;
  bool Show = true;  // the answer that shows the targets
  std::vector<Engine::Ref<Engine::GameObject>> Targets;  // none: its own object

 protected:
  void Awake() override;
};

}  // namespace Shell
