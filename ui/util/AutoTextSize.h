#pragma once
// Fits its text to the language before the first frame: Latin-script texts
// may shrink as far as needed, Chinese ones keep the authored size.
#include "engine/Component.h"

namespace UI::Scripts::Misc {

class AutoTextSize : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace UI::Scripts::Misc
