/*
 * Recycles template instances through two maps: one from template to its lists of spawned and
 * waiting instances, one from a handed-out instance back to those lists. Spawn and Despawn move an
 * instance between the lists and must keep both maps in step.
 */
#include "ui/stack/UIPool.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/stack/UIBehaviour.h"

namespace OriUI {

using Engine::GameObject;
using Engine::Ref;

namespace {
// Each Ref is tested just before its call, since an earlier behaviour's notice may have destroyed
// a later one.
template <class Notice>
void NotifyPool(GameObject& instance, Notice notice) {
  for (Ref<IUIPoolBehaviour> behaviour : instance.GetComponents<IUIPoolBehaviour>())
    if (behaviour) notice(*behaviour);
}
}  // namespace

void UIPool::Awake() {
  _templateToList.clear();
  _insToList.clear();
}

// Entries that died or are about to die while waiting are dropped and logged until a live one
// turns up.
GameObject* UIPool::TakeWaiting(UIPoolObjList& list) {
  while (!list._despawned.empty()) {
    Ref<GameObject> waiting = list._despawned.front();
    list._despawned.erase(list._despawned.begin());
    if (waiting && !waiting->IsDestroyPending()) return waiting.Get();
    Engine::Log::Error("生成物体:" + list.templ->Name() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
  }
  return nullptr;
}

GameObject* UIPool::Spawn(const UITemplate& templ) {
  auto& slot = _templateToList[templ.get()];
  // The list keeps the template alive, so the raw pointer used as key cannot come to mean another
  // template.
  if (!slot) slot = std::make_unique<UIPoolObjList>(UIPoolObjList{templ, {}, {}});
  UIPoolObjList& list = *slot;
  GameObject* instance = TakeWaiting(list);
  if (!instance) instance = templ->Instantiate(transform());
  list._spawned.emplace_back(instance);
  _insToList[instance] = &list;
  instance->SetActive(true);
  NotifyPool(*instance, [](IUIPoolBehaviour& b) { b.OnUISpawned(); });
  return instance;
}

void UIPool::Despawn(GameObject* instance, bool destroy) {
  if (!instance) return;
  auto mapped = _insToList.find(instance);
  if (mapped == _insToList.end()) return;
  UIPoolObjList& list = *mapped->second;
  // A mapped address whose instance died is a stranger that reuses it.
  const auto handedOut = std::find(list._spawned.begin(), list._spawned.end(), Ref<GameObject>(instance));
  if (handedOut == list._spawned.end()) {
    _insToList.erase(mapped);
    return;
  }
  list._spawned.erase(handedOut);
  if (!destroy) list._despawned.emplace_back(instance);
  // Unmapped before the notice, so a nested Despawn of this instance returns early.
  _insToList.erase(mapped);
  Ref<GameObject> kept = instance;
  NotifyPool(*instance, [](IUIPoolBehaviour& b) { b.OnUIDespawn(); });
  // The notice may have destroyed the instance.
  if (!kept) return;
  if (destroy) {
    Engine::Object::Destroy(instance);
    return;
  }
  instance->SetActive(false);
  instance->transform()->SetParent(transform(), true);
}

// Sends no despawn notices. Without destroy the instances live on, but a later Despawn ignores
// them.
void UIPool::Clean(bool destroy) {
  for (auto& [templ, list] : _templateToList) {
    if (destroy)
      for (auto* refs : {&list->_spawned, &list->_despawned})
        for (Ref<GameObject>& instance : *refs)
          if (instance) Engine::Object::Destroy(instance.Get());
    list->_spawned.clear();
    list->_despawned.clear();
  }
  _templateToList.clear();
  _insToList.clear();
}

}  // namespace OriUI
