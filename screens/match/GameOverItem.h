#pragma once
// One result node of the result dialogs; when shown, its line tells how the
// game ended.
#include <string>

#include "core/GameResult.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Match {

class GameOverItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> descLabel;

  // The side's name; empty for a side that is neither black nor white.
  static std::string SideName(int side);
  // How the game ended; empty for results without a text and for an
  // unknown winner side, so that a bad end never breaks the dialog.
  static std::string ResultText(GameResult result, int winSide);

 protected:
  void OnEnable() override;
};

}  // namespace Match
