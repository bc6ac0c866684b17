#pragma once
// Gives its object's text widget the localized text of Key when created; an
// empty key leaves the authored text.
#include <string>

#include "engine/Component.h"

namespace OriLocalization {

class TextHelper : public Engine::Component {
 public:
  std::string Key;
  std::string OriginStringValue;

  // Authoring commands: clear the widget's font and text, or put the
  // original text back into an empty widget.
  void DebugClean();
  void DebugRecover();

 protected:
  void Awake() override;
};

}  // namespace OriLocalization
