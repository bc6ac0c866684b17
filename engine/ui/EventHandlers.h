#pragma once
// Pointer events and the handler interfaces a component implements to
// receive them, and the delivery helpers.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {

class Camera;
class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition;
  Camera* eventCamera = nullptr;
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin lower left
  Vector2 delta;          // since the last event
  Vector2 pressPosition;  // where the press began
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the object under the pointer that took the enter
  Ref<GameObject> pointerPress;     // the object that took the press (or would take the click)
  Ref<GameObject> rawPointerPress;  // the object hit by the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;

  Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera; }
  Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Delivery goes only to enabled components of active objects.
namespace ExecuteEvents {

// Handlers may destroy what they are called on; hold the rest by Ref.
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<T*>& items) {
  return std::vector<Ref<T>>(items.begin(), items.end());
}

// Calls the handler on every enabled component of the object that implements
// it, in component order; whether any did.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
  if (!target || !target->ActiveInHierarchy()) return false;
  bool handled = false;
  for (Ref<Handler> handler : ToRefs(target->GetComponents<Handler>())) {
    auto* component = dynamic_cast<Component*>(handler.Get());
    if (!component || !component->Enabled()) continue;
    call(*handler);
    handled = true;
  }
  return handled;
}

// The object itself or its nearest ancestor with an enabled handler.
template <class Handler>
GameObject* GetEventHandler(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->Parent()) {
    for (Handler* handler : t->gameObject()->template GetComponents<Handler>()) {
      auto* component = dynamic_cast<Component*>(handler);
      if (component && component->IsActiveAndEnabled()) return t->gameObject();
    }
  }
  return nullptr;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* from, Call call) {
  GameObject* target = GetEventHandler<Handler>(from);
  return Execute<Handler>(target, call) ? target : nullptr;
}

// A click sent by its handler's name to every component of the object that
// has one; none is required.
inline bool SendPointerClick(GameObject* target, PointerEventData& eventData) {
  return Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

}  // namespace ExecuteEvents

}  // namespace Engine
