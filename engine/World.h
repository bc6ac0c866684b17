#pragma once
// The engine's store of live scene objects and components, and the queue of
// destroys waiting for the end of the frame.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Component;
class GameObject;

class World {
 public:
  // Root objects (persistent ones included) in creation order.
  static std::vector<GameObject*> RootObjects();
  static size_t ObjectCount();

  // Engine side.
  static GameObject* Add(std::unique_ptr<GameObject> object);
  static std::unique_ptr<GameObject> Take(GameObject* object);
  static void AddComponent(Component* component);
  // Live components in creation order; destroyed ones read none until the
  // next compaction.
  static const std::vector<Ref<Component>>& Components();
  static void Compact();
  static void QueueDestroy(Object* target);
  static void FlushDestroys();
  static void DestroyAll();
};

}  // namespace Engine
