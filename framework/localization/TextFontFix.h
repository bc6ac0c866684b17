#pragma once
// While it exists, a rebuilt glyph texture of a font makes every active
// TextFontReassign on its object and below it refresh its text.
#include "engine/Component.h"

namespace OriPlugin::UI {

class TextFontFix : public Engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace OriPlugin::UI
