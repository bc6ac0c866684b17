#pragma once
// The menu scene as the game loads it: the event system, the design canvas
// fitted to the window, the menu's background, the core's screen seats, the
// main stack as the scene's root, the toast stack and the loading cover on
// top until the client has started; in a debug build, the developer overlay.
#include "engine/Vector.h"

namespace Shell {

class ModMenu;

class MenuScene {
 public:
  static constexpr const char* kName = "Menu";

  // Registers the scene under its name for the design size.
  static void Register(Engine::Vector2 designSize);
  // Builds the scene now; its root starts the game when its first frame runs.
  static ModMenu* Build(Engine::Vector2 designSize);
};

}  // namespace Shell
