#pragma once
// A focus scope on a screen group: every focus item belongs to the nearest
// root above it, and the root of the highest level holds the focus.
#include <cstdint>

#include "engine/Component.h"

namespace OriPlugin::Focus {

class FocusRoot : public Engine::Component {
 public:
  int32_t PriorityLevel = 0;
  // 0: a focus list of its own; roots of one other layer share one list.
  int32_t RootLayer = 0;
};

}  // namespace OriPlugin::Focus
