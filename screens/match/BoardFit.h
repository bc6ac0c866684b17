#pragma once
// Keeps the board square and as large as its area: the board object under
// this node is scaled so that its frame just fits the node's rectangle.
#include "engine/Component.h"
#include "engine/Object.h"

class CChess;

namespace Engine {
class GameObject;
}

namespace Match {

class BoardFit : public Engine::Component {
 public:
  float frameSize = 780;  // the board image's side in its own units
  Engine::Ref<Engine::Transform> board;

  void Fit();

  // The match's board made under the area and, when the area has a fit,
  // fitted to it; its match controller.
  static CChess* PlaceBoard(Engine::GameObject& area);

 protected:
  void Update() override { Fit(); }
};

}  // namespace Match
