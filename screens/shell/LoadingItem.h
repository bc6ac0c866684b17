#pragma once
// A list's placeholder line while its data loads.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Shell {

class LoadingItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> Text;

  // None hides the line; a text shows it.
  void SetText(const std::optional<std::string>& text);
};

}  // namespace Shell
