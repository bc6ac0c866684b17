#pragma once
// One level on the endgame map: its name, and a flag for the current level
// or a solved one; levels beyond the current one show no flag and take no
// click. Its click starts the puzzle on the game screen.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

class EndGameLevel;
namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Match {

class EndGameMapPoint : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> descLabel;
  Engine::Ref<Engine::Image> flagSp;
  std::shared_ptr<Engine::Sprite> flag1;  // the current level
  std::shared_ptr<Engine::Sprite> flag2;  // a solved level
  std::shared_ptr<EndGameLevel> level;    // none on a slot beyond the chapter's levels

  void RefreshByCurIndex(int cur);
  bool Clickable() const;
  void Click();

  static void Register();  // "Match.EndGameMapPoint"

 protected:
  void Awake() override;
};

}  // namespace Match
