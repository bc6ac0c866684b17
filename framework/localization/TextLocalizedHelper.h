#pragma once
// Gives its object's text widget the localized text of Key when created.
#include <string>

#include "engine/Component.h"

namespace OriPlugin::Localization {

class TextLocalizedHelper : public Engine::Component {
 public:
  std::string Key;

 protected:
  void Awake() override;
};

}  // namespace OriPlugin::Localization
