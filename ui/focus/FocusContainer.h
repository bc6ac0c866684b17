#pragma once
// The registered items of one focus root, in registration order.
#include <vector>

#include "engine/Object.h"
#include "ui/focus/FocusRoot.h"

namespace OriPlugin::Focus {

class FocusItem;

struct FocusContainer {
  Engine::Ref<FocusRoot> Root;
  std::vector<Engine::Ref<FocusItem>> Items;
};

}  // namespace OriPlugin::Focus
