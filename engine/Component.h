#pragma once
// Base of everything that sits on a scene object, and the lifecycle the
// engine drives it through.
//
// Lifecycle, in the order a component meets it:
//
//   notice        when                                                   how often
//   ------------  -----------------------------------------------------  -----------------------
//   Awake         the component is added to an active object, or its     once
//                 object first becomes active in the hierarchy
//   OnEnable      right after Awake when enabled, and whenever the       each time
//                 component becomes enabled and active in the hierarchy
//   Start         at the start of the first frame in which it is         once
//                 active and enabled, before any Update of that frame
//   Update        every frame, after every Start of the frame            per frame
//   (timed steps and frame tasks run here, after all updates)
//   LateUpdate    every frame, after all updates and timed steps         per frame
//   OnDisable     when it stops being enabled and active in the          each time, paired with
//                 hierarchy (SetEnabled(false), SetActive(false) of its  OnEnable
//                 object or an ancestor, before OnDestroy)
//   OnDestroy     when it or its object is destroyed, if it was awoken   once
//
// Within one activation change an object's components are served in
// component order, the object before its children, children in order.
// A component added or enabled during a frame's updates starts in the next
// frame. Update and LateUpdate reach only started, active, enabled components.
// The application notices OnApplicationPause and OnApplicationQuit reach
// every active, enabled component.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& Name() const override;  // the object's name

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Full name of the dynamic type, namespaces joined by ".": "OriUI.UIStack".
  std::string TypeName() const;
  template <class T>
  bool Is() const {
    if constexpr (std::is_base_of_v<T, Component>) return true;
    else return dynamic_cast<const T*>(this) != nullptr;
  }

  // Look-ups on the own object (defined with GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Sent to every component of an object whose parent changed, and of an
  // object whose list of children changed.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Runtime;
  friend class Application;

  // Brings Awake, OnEnable and OnDisable in line with the current state.
  void Sync();
  void SendDisable();
  void SendDestroy();
  bool Live() const { return enableNotified_; }

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace Engine

#include "engine/GameObject.h"
