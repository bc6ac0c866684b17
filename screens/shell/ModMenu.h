#pragma once
// The scene's main screen stack: every screen opens on it and closes
// through it. In TV mode each group it makes is a focus scope of its own.
#include "ui/stack/UIMod.h"

namespace Shell {

class ModMenu : public OriUI::UIMod<ModMenu> {
 public:
  void OnUIGroupCreated(OriUI::UIGroup& group) override;
};

// The scene's second stack, above the main one: the toast, the busy
// indicator and the black cover live under it.
class ModTip : public OriUI::UIMod<ModTip> {};

}  // namespace Shell
