#pragma once
// The desk buttons of an online desk on the game screen: ready, change desk
// and the "matching" marker while no opponent sits.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Match {

class GameBoard;

class OnlineGamePanel : public Engine::Component {
 public:
  static constexpr float kChangeDeskFade = 0.5f;

  Engine::Ref<Engine::GameObject> oppMatchingNode, changeDeskNode, changeReadyNode;

  void SetMatching(bool matching);
  // Enough coins for the room's ticket and stake; else a tip and the desk is left.
  bool CheckBambooEnough();
  void AutoReady();
  void OnChangeReadyClick();
  void OnChangeDeskClick();

  static void Register();

 private:
  GameBoard* Board() const;
};

}  // namespace Match
