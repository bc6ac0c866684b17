#pragma once
// The desktop game until the screens land: the board of the match
// controller over a design canvas that fits the window, a local game against
// the computer that starts again a few seconds after each result, the
// shell's toasts and dialogs over it, and in TV mode a remote cursor over the
// board's focus cells.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class GameObject;
}  // namespace Engine

class LocalGame : public Engine::Component {
 public:
  static constexpr float kRestartSeconds = 4.0f;
  static constexpr int kAiDepth = 3;  // normal strength

  // Builds the canvas, the board and the event system for a design size.
  static LocalGame* Open(bool tv, Engine::Vector2 designSize);

  Engine::GameObject* Board() const { return board_.Get(); }
  bool Ended() const { return ended_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void StartMatch();

  Engine::Ref<Engine::GameObject> board_;
  bool started_ = false;
  bool ended_ = false;
  float restartAt_ = 0;
  uint64_t endListener_ = 0;
};

// The TV remote on the board until the focus layer lands: arrow releases
// move a cursor between the enabled focus cells, an OK release confirms the
// cell under it.
class BoardFocusItem;

class BoardRemote : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> cursor;
  int x = 7, y = 7;

 protected:
  void Update() override;

 private:
  BoardFocusItem* Cell() const;
  void Place();
};
