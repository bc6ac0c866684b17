#pragma once
// The back key on the screen it leaves the game from: the host's own quit
// where the host handles it, else the quit question. It does nothing while
// anything lies over its screen, nor in the frame that uncovered it, so the
// release that closed a dialog does not also ask.
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Shell {

class QuitGameInAndorid : public OriUI::UIBehaviour {
 public:
  bool isShowDialog = false;
  bool isBeCover = false;

  void OnUIPause(bool cover) override;
  void OnUIResume(bool fromCover) override;

 protected:
  void Update() override;

 private:
  void Ask();

  Engine::TaskHandle uncover_;
};

}  // namespace Shell
