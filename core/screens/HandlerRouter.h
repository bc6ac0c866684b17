#pragma once
// Where the screens register remote-call handler objects by module name
// ("Game" for the match controller, "Desk" for the screens); the remote-call
// router stands behind it.
#include <string>

#include "core/screens/Published.h"

namespace Engine {
class Component;
}

class HandlerRouter : public Published<HandlerRouter> {
 public:
  virtual void AddModule(const std::string& module, Engine::Component* handler) = 0;
  virtual void RemoveModule(const std::string& module) = 0;
};
