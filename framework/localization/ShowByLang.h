#pragma once
// Shows or hides objects by the current language when created: with show,
// active exactly in the listed languages; without, hidden exactly in them.
// Acts on Targets, or on its own object when there are none.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/localization/LanguageEnum.h"

namespace OriPlugin::Localization {

class ShowByLang : public Engine::Component {
 public:
  std::vector<LanguageEnum> langs;
  bool show = true;
  std::vector<Engine::Ref<Engine::GameObject>> Targets;

 protected:
  void Awake() override;
};

}  // namespace OriPlugin::Localization
