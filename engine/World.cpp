/*
 * Keeps one process-wide store behind World's static functions. It owns the objects, while
 * components and waiting destroys are held as Refs that read none once their target is gone.
 * Destroys queued during a frame wait for FlushDestroys, and DestroyAll empties the whole store.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine {
namespace {

struct Store {
  std::vector<std::unique_ptr<GameObject>> objects;  // creation order
  std::vector<Ref<Component>> components;
  std::vector<Ref<Object>> pendingDestroys;
};

Store& S() {
  // Built on first use, so it does not depend on the order in which static objects of other files
  // are set up.
  static Store store;
  return store;
}

}  // namespace

std::vector<GameObject*> World::RootObjects() {
  std::vector<GameObject*> roots;
  for (const auto& o : S().objects)
    if (!o->transform()->Parent()) roots.push_back(o.get());
  return roots;
}

size_t World::ObjectCount() { return S().objects.size(); }

GameObject* World::Add(std::unique_ptr<GameObject> object) {
  S().objects.push_back(std::move(object));
  return S().objects.back().get();
}

std::unique_ptr<GameObject> World::Take(GameObject* object) {
  auto& objects = S().objects;
  auto it = std::find_if(objects.begin(), objects.end(), [object](const auto& o) { return o.get() == object; });
  if (it == objects.end()) return nullptr;
  // Moved out before the erase, which then removes only an empty pointer; the object lives on
  // until the caller drops it.
  std::unique_ptr<GameObject> taken = std::move(*it);
  objects.erase(it);
  return taken;
}

void World::AddComponent(Component* component) { S().components.emplace_back(component); }

const std::vector<Ref<Component>>& World::Components() { return S().components; }

void World::Compact() {
  // Keeps the order of the remaining entries, but shifts them, so no loop over Components() may be
  // under way.
  std::erase_if(S().components, [](const Ref<Component>& c) { return !c; });
}

void World::QueueDestroy(Object* target) { S().pendingDestroys.emplace_back(target); }

void World::FlushDestroys() {
  // A destroy asked for by an OnDestroy still belongs to this frame.
  while (!S().pendingDestroys.empty()) {
    // Destroys queued while the batch runs go into the emptied queue instead of growing the list
    // being walked, and the outer loop picks them up. A target queued twice reads none the second
    // time.
    auto batch = std::move(S().pendingDestroys);
    S().pendingDestroys.clear();
    for (const auto& target : batch)
      if (target) Object::DestroyImmediate(target.Get());
  }
}

void World::DestroyAll() {
  while (!S().objects.empty()) {
    const auto rootObjects = RootObjects();
    // Destroying one root may destroy another, hence the Refs; objects created meanwhile are
    // caught by the next round.
    std::vector<Ref<GameObject>> roots(rootObjects.begin(), rootObjects.end());
    for (const auto& root : roots)
      if (root) Object::DestroyImmediate(root.Get());
  }
  S().pendingDestroys.clear();
  S().components.clear();
}

}  // namespace Engine
