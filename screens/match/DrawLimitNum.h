#pragma once
// The draw button's counter: the draw offers the side to move has left,
// and the button greyed once there are none. A new game on the same screen
// shows its fresh count.
#include "core/services/ClientEvent.h"
#include "engine/Object.h"
#include "ui/stack/Singleton.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Match {

class DrawLimitNum : public Singleton<DrawLimitNum> {
 public:
  Engine::Ref<Engine::GameObject> redPoint;
  Engine::Ref<Engine::Text> txtNum;

  // Reads the counter again (the game screen calls it after an accepted offer).
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;

 private:
  ClientEvent::ListenerId onStart_ = 0;
};

}  // namespace Match
