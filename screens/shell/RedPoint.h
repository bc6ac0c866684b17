#pragma once
// A red point with an optional count beside it.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Shell {

class RedPoint : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> text;

  // Shows the point; the number text only when there is one.
  void SetText(const std::string& value);
};

}  // namespace Shell
