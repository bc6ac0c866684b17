/*
 * Keeps a spawned and a despawned list for each template, and a map from each instance handed out
 * to its list. Spawn takes from the despawned list or instantiates, then records the instance;
 * Despawn uses that record to find the way back. The map points into the lists, so both must be
 * cleared together.
 */
#include "ui/util/Pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace KezUtility {

Engine::GameObject* PoolObjList::Spawn(const Engine::Template& tpl, Engine::Vector3 position,
                                       Engine::Quaternion rotation) {
  // Takes the most recently returned instance first. Entries whose object was destroyed meanwhile
  // are logged and dropped until a live one turns up or the list is empty.
  while (!Despawned.empty()) {
    Engine::Ref<Engine::GameObject> taken = Despawned.back();
    Despawned.pop_back();
    if (!taken) {
      Engine::Log::Error("生成物体:" + tpl.Name() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
      continue;
    }
    // A reused instance is only placed here; the pool activates it later.
    taken->transform()->SetPosition(position);
    taken->transform()->SetRotation(rotation);
    Spawned.push_back(taken);
    return taken.Get();
  }
  Engine::GameObject* made = tpl.Instantiate(position, rotation);
  Spawned.emplace_back(made);
  return made;
}

void PoolObjList::Despawn(Engine::GameObject* instance) {
  std::erase_if(Spawned, [instance](const Engine::Ref<Engine::GameObject>& s) { return s.Get() == instance; });
  Despawned.emplace_back(instance);
  instance->SetActive(false);
}

void PoolObjList::Clean(bool destroy) {
  if (destroy)
    for (auto* set : {&Spawned, &Despawned})
      for (const auto& instance : *set)
        if (instance) Engine::Object::Destroy(instance.Get());
  Spawned.clear();
  Despawned.clear();
}

Engine::GameObject* Pool<void>::Spawn(const std::shared_ptr<Engine::Template>& tpl, Engine::Vector3 position,
                                      Engine::Quaternion rotation) {
  if (!tpl) throw std::invalid_argument("没有可生成的模板");
  Held& held = lists_[tpl.get()];
  // Holding the template keeps its address from being reused, which matters because that address
  // is the key.
  held.tpl = tpl;
  Engine::GameObject* instance = held.list.Spawn(*tpl, position, rotation);
  // The list pointer stays valid as other templates are added, because std::map does not move its
  // elements.
  _insToList[instance] = {instance, &held.list};
  if (_asParentWhenSpawn) instance->transform()->SetParent(transform(), true);
  // Activated last, so that a reused instance already has its new placement and parent when it
  // becomes active.
  instance->SetActive(true);
  return instance;
}

PoolObjList* Pool<void>::RegisteredList(Engine::GameObject* instance) {
  auto it = _insToList.find(instance);
  if (it == _insToList.end()) return nullptr;
  // An address the pool knew may belong to a new object once the old one died.
  if (it->second.instance.Get() != instance) {
    _insToList.erase(it);
    return nullptr;
  }
  return it->second.list;
}

void Pool<void>::Despawn(Engine::GameObject* instance) {
  if (!instance) throw std::invalid_argument("ins回收实例不能为空");
  PoolObjList* list = RegisteredList(instance);
  if (!list) {
    Engine::Log::Error(instance->Name() + " 没有找到回收实例对应的列表,将会直接销毁该物体");
    Engine::Object::Destroy(instance);
    return;
  }
  list->Despawn(instance);
  // A second Despawn of the same instance therefore finds no list and destroys the object.
  _insToList.erase(instance);
  if (_asParentAfterDespawn) instance->transform()->SetParent(transform(), true);
}

void Pool<void>::DespawnAll(const std::shared_ptr<Engine::Template>& tpl) {
  auto it = tpl ? lists_.find(tpl.get()) : lists_.end();
  if (it == lists_.end())
    throw std::invalid_argument("没有找到模板对应的实例池:" + (tpl ? tpl->Name() : std::string("null")));
  // Works on a copy because Despawn erases from Spawned during the loop.
  const std::vector<Engine::Ref<Engine::GameObject>> snapshot = it->second.list.Spawned;
  for (const auto& instance : snapshot)
    if (instance) Despawn(instance.Get());
}

// With destroy false, instances still out live on but are unknown to the pool, so a later Despawn
// destroys them.
void Pool<void>::Clean(bool destroy) {
  for (auto& [key, held] : lists_) held.list.Clean(destroy);
  lists_.clear();
  _insToList.clear();
}

const PoolObjList* Pool<void>::ListOf(const Engine::Template& tpl) const {
  // Templates are matched by address, so an equal copy is not found.
  auto it = lists_.find(&tpl);
  return it == lists_.end() ? nullptr : &it->second.list;
}

}  // namespace KezUtility
