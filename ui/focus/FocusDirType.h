#pragma once
#include <cstdint>

namespace OriPlugin::Focus {

// The direction of an arrow key in the focus layer.
enum class FocusDirType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace OriPlugin::Focus
