#pragma once
// An instance pool of template copies: taking an instance reuses one that
// was returned before when there is one, returning it only deactivates it.
// Pool<> is the plain pool; Pool<T> (T the concrete pool class) also
// publishes its running instance as Ins.
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Template.h"
#include "engine/Vector.h"

namespace KezUtility {

class PoolObjList {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> Spawned;    // taken out of the pool
  std::vector<Engine::Ref<Engine::GameObject>> Despawned;  // waiting inactive in the pool

  Engine::GameObject* Spawn(const Engine::Template& tpl, Engine::Vector3 position, Engine::Quaternion rotation);
  void Despawn(Engine::GameObject* instance);
  // Forgets every instance; with destroy, destroys them too.
  void Clean(bool destroy);
};

template <class T = void>
class Pool;

template <>
class Pool<void> : public Engine::Component {
 public:
  bool _asParentWhenSpawn = true;     // a taken instance goes under the pool's object
  bool _asParentAfterDespawn = true;  // so does a returned one

  Engine::GameObject* Spawn(const std::shared_ptr<Engine::Template>& tpl, Engine::Vector3 position = {},
                            Engine::Quaternion rotation = Engine::Quaternion::Identity());
  // std::invalid_argument for no instance; an instance the pool did not
  // hand out is destroyed.
  void Despawn(Engine::GameObject* instance);
  // std::invalid_argument when the pool never held the template.
  void DespawnAll(const std::shared_ptr<Engine::Template>& tpl);
  void Clean(bool destroy);

  // The list of a template, none when the pool never held it.
  const PoolObjList* ListOf(const Engine::Template& tpl) const;

 private:
  struct Held {
    std::shared_ptr<Engine::Template> tpl;
    PoolObjList list;
  };
  struct Out {
    Engine::Ref<Engine::GameObject> instance;
    PoolObjList* list;
  };

  PoolObjList* RegisteredList(Engine::GameObject* instance);

  std::map<const Engine::Template*, Held> lists_;
  std::map<const Engine::GameObject*, Out> _insToList;  // only instances out of the pool
};

template <class T>
class Pool : public Pool<void> {
 public:
  static T* Ins() { return ins_.Get(); }

 protected:
  void Awake() override { ins_ = static_cast<T*>(this); }
  void OnDestroy() override {
    if (ins_.Get() == this) ins_.Reset();
  }

 private:
  static inline Engine::Ref<T> ins_;
};

}  // namespace KezUtility
