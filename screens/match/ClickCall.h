#pragma once
// Binds the button on its object to a public method of a screen, by name, as
// the templates name them; with a text argument when one is set.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Match {

class ClickCall : public Engine::Component {
 public:
  Engine::Ref<Engine::Component> target;
  std::string method;
  std::string arg;  // empty: the method takes nothing

  void Call();

 protected:
  void Awake() override;
};

}  // namespace Match
