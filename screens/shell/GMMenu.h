#pragma once
// The developer overlay of a debug build: five buttons in the corner that
// change the player's coins and score on the game server and give the
// low-coins gift back for the day. Only the menu scene of such a build has it.
#include "engine/Rect.h"
#include "engine/ui/GUI.h"

namespace Shell {

class GMMenu : public Engine::GUIBehaviour {
 public:
  void OnGUI() override;

  // Where the button at a place in the column stands, from the screen's top-left.
  static Engine::Rect ButtonRect(int index);
};

}  // namespace Shell
