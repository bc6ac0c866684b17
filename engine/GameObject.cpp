/*
 * Creates scene objects, passes activity changes down the hierarchy and tears subtrees down. World
 * owns an object from the start, and its transform is attached next, so transform_ points at the
 * first entry of components_. Code that calls into components or child objects walks Refs
 * collected beforehand and skips those that have since turned empty. Teardown marks the whole
 * subtree, sends the notices in two rounds, and then takes the objects out of World.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace Engine {
namespace {

// Refs to a list's entries, so that callbacks may destroy any of them.
template <class T, class List>
std::vector<Ref<T>> RefsOf(const List& list) {
  std::vector<Ref<T>> out;
  // &*entry yields a plain pointer from a raw pointer and from a unique_ptr alike, so the same
  // template serves children_ and components_.
  for (const auto& entry : list) out.emplace_back(&*entry);
  return out;
}

void CollectPreOrder(GameObject* object, std::vector<Ref<GameObject>>& out) {
  // Parents are recorded before their children. DestroyNow relies on this when it walks the list
  // backwards: root, A, A1, B is freed as B, A1, A, root.
  out.emplace_back(object);
  Transform* t = object->transform();
  for (int i = 0; i < t->ChildCount(); ++i) CollectPreOrder(t->GetChild(i)->gameObject(), out);
}

// Calls f on every component of the objects that is still alive when reached.
template <class F>
void ForEachComponent(const std::vector<Ref<GameObject>>& objects, const F& f) {
  for (const auto& o : objects) {
    if (!o) continue;
    // The component list is read only when its object is reached, so it reflects what callbacks on
    // earlier objects added or removed.
    for (const auto& c : RefsOf<Component>(o->GetComponents<Component>()))
      if (c) f(*c);
  }
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform) {
  GameObject* made = World::Add(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  // Set before Attach, whose Sync may run component code that asks for transform().
  made->transform_ = transform.get();
  made->Attach(std::move(transform));
  return made;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->ParentObject())
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  // Setting the current value again sends no notices.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A layer must be from 0 to 31: " + std::to_string(layer), this);
    return;
  }
  layer_ = layer;
}

GameObject* GameObject::ParentObject() const {
  Transform* parent = transform_->Parent();
  return parent ? parent->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
  std::vector<GameObject*> out;
  for (Transform* child : transform_->children_) out.push_back(child->gameObject());
  return out;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  if (auto* transform = dynamic_cast<Transform*>(raw)) {
    // Ownership moves to a unique_ptr of the derived type. The component itself stays where it is,
    // so raw is still valid to return.
    component.release();
    ReplaceTransform(std::unique_ptr<Transform>(transform));
  } else {
    Attach(std::move(component));
  }
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The back pointer comes first, since World and Sync below may already need the component's
  // object.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  World::AddComponent(raw);
  raw->Sync();
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  Transform* old = transform_;
  transform->gameObject_ = this;
  // The old transform must still be alive here, as the new one takes its state from it. transform_
  // keeps pointing at the old one until its notices have run.
  transform->TakePlaceOf(*old);
  Transform* raw = transform.get();
  old->dying_ = true;
  old->SendDisable();
  old->SendDestroy();
  components_.front() = std::move(transform);  // frees the old transform
  transform_ = raw;
  World::AddComponent(raw);
  raw->Sync();
}

void GameObject::RemoveComponent(Component* component) {
  std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
}

void GameObject::RefreshActivation() {
  for (const auto& c : RefsOf<Component>(components_))
    if (c) c->Sync();
  for (const auto& child : RefsOf<Transform>(transform_->children_))
    if (child) child->gameObject()->RefreshActivation();
}

std::vector<Ref<GameObject>> GameObject::Subtree() {
  std::vector<Ref<GameObject>> out;
  CollectPreOrder(this, out);
  return out;
}

void GameObject::DestroyNow() {
  // Stops re-entry: a callback that destroys this object again, or one of its marked descendants,
  // returns here instead of starting a second teardown.
  if (dying_) return;
  auto subtree = Subtree();
  for (const auto& o : subtree) o->dying_ = true;
  // Every component hears OnDisable before any hears OnDestroy.
  ForEachComponent(subtree, [](Component& c) { c.SendDisable(); });
  ForEachComponent(subtree, [](Component& c) { c.SendDestroy(); });
  transform_->Detach();
  // Collected again: the notices may have moved objects in or out.
  const auto doomed = Subtree();
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    if (*it) World::Take(it->Get());  // children first; the taken object dies here
}

}  // namespace Engine
