#pragma once
// A scene object: a name, an activity flag, a layer, ordered components with
// its Transform first, and a place in the hierarchy (kept by the Transform).
// Objects are owned by the engine: make them with Create, end them with
// Object::Destroy; hold Ref<GameObject> where their life is not your own.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

class GameObject final : public Object {
 public:
  // A new active root object. TTransform may be a class derived from
  // Transform (the UI's rectangle transform) to make that the object's
  // transform from the start.
  template <class TTransform = Transform>
  static GameObject* Create(std::string name = "GameObject") {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWith(std::move(name), std::make_unique<TTransform>());
  }
  ~GameObject() override;

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer);  // 0..31; others are refused with an error line

  // Root objects with this flag survive scene loads (not a restart).
  bool Persistent() const { return persistent_; }
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  // Made at run time and never written into a scene or template.
  bool NeverSaved() const { return neverSaved_; }
  void SetNeverSaved(bool neverSaved) { neverSaved_ = neverSaved; }

  Transform* transform() const { return transform_; }

  // Adds a component, which is created (Awake, OnEnable) at once when the
  // object is active. Adding a Transform kind replaces the current transform
  // in place: the new one takes over the placement, parent and children, and
  // Refs to the old one read none.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = made.get();
    if constexpr (std::is_base_of_v<Transform, T>) ReplaceTransform(std::move(made));
    else Attach(std::move(made));
    return raw;
  }
  // Adds a component made elsewhere (the template factory).
  Component* AddComponent(std::unique_ptr<Component> component);

  // The first component that is a T, in component order.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Every component that is a T (a class or an interface), in order.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  // Self first, then each ancestor; inactive objects only when asked.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->ParentObject())
      if (includeInactive || o->ActiveInHierarchy())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->ParentObject())
      if (includeInactive || o->ActiveInHierarchy()) o->AppendComponents(out);
    return out;
  }
  // Depth first: the object's own components, then each child's subtree in order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&out](const GameObject& o) { o.AppendComponents(out); });
    return out;
  }

 protected:
  void DestroyNow() override;

 private:
  friend class Component;
  friend class Transform;

  GameObject(std::string name);
  static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform);

  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class F>
  void VisitSubtree(bool includeInactive, const F& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    visit(*this);
    for (const GameObject* child : ChildObjects()) child->VisitSubtree(includeInactive, visit);
  }
  GameObject* ParentObject() const;
  std::vector<GameObject*> ChildObjects() const;
  void Attach(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  void RemoveComponent(Component* component);
  // Re-runs the enable and disable notices over this object and its subtree.
  void RefreshActivation();
  std::vector<Ref<GameObject>> Subtree();

  std::string name_;
  bool activeSelf_ = true;
  bool persistent_ = false;
  bool neverSaved_ = false;
  bool dying_ = false;
  int layer_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}

}  // namespace Engine
