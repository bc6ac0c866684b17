#include "ui/util/UiUtilComponents.h"

#include "engine/ComponentFactory.h"
#include "ui/util/AutoTextSize.h"
#include "ui/util/DontDestroyThis.h"
#include "ui/util/UIDepth.h"
#include "ui/util/UIFontDirty.h"

namespace OriUI {

void RegisterUiUtilComponents() {
  Engine::ComponentFactory::Register<UIDepth>("OriUI.UIDepth")
      .Setting("order", &UIDepth::order)
      .Setting("isUI", &UIDepth::isUI);
  Engine::ComponentFactory::Register<UI::Scripts::Misc::AutoTextSize>("UI.Scripts.Misc.AutoTextSize");
  Engine::ComponentFactory::Register<UIFontDirty>("OriUI.UIFontDirty");
  Engine::ComponentFactory::Register<DontDestroyThis>("OriUI.DontDestroyThis");
}

}  // namespace OriUI
