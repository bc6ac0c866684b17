#pragma once
// Owns template instances: hands them out and takes them back, destroying
// them or keeping them hidden for reuse.
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace OriUI {

using UITemplate = std::shared_ptr<const Engine::Template>;

struct UIPoolObjList {
  UITemplate templ;
  std::vector<Engine::Ref<Engine::GameObject>> _spawned;
  std::vector<Engine::Ref<Engine::GameObject>> _despawned;  // oldest first
};

class UIPool : public Engine::Component {
 public:
  // A waiting instance of the template, or a new one under the pool's object;
  // active, its pool behaviours told it was spawned.
  Engine::GameObject* Spawn(const UITemplate& templ);
  // An instance the pool did not hand out, or none, is ignored.
  void Despawn(Engine::GameObject* instance, bool destroy);
  void Clean(bool destroy);

 protected:
  void Awake() override;

 private:
  Engine::GameObject* TakeWaiting(UIPoolObjList& list);

  std::map<const Engine::Template*, std::unique_ptr<UIPoolObjList>> _templateToList;
  std::map<const Engine::GameObject*, UIPoolObjList*> _insToList;
};

}  // namespace OriUI
