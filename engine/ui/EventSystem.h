#pragma once
// The UI event system: the current instance, the selected object, hit tests
// over the raycast-target graphics, and one pointer whose screen positions
// are handed in (the front-end's touches, or tests).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class EventSystem : public Component {
 public:
  int pixelDragThreshold = 10;

  static EventSystem* Current() { return current_.Get(); }

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

  // Every graphic hit at the screen point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screen);

  void PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  void PointerUp(Vector2 screen);
  // A press and release at one point.
  void Tap(Vector2 screen);

  const PointerEventData& Pointer() const { return pointer_; }
  bool PointerIsDown() const { return down_; }

 protected:
  void OnEnable() override { current_ = this; }
  void OnDisable() override;

 private:
  void MoveTo(Vector2 screen);
  void UpdateHover(GameObject* hit);
  void SendExit(GameObject* upTo);
  void BeginDragIfFar();
  static bool IsAncestorOrSelf(GameObject* ancestor, GameObject* of);

  PointerEventData pointer_;
  bool down_ = false;
  Ref<GameObject> selected_;
  static inline Ref<EventSystem> current_;
};

}  // namespace Engine
