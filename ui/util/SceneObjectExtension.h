#pragma once
#include "engine/GameObject.h"

namespace OriUI {

class SceneObjectExtension {
 public:
  // The object's first T, or a new one added to it.
  template <class T>
  static T* GetOrAddComponent(Engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
  }
};

}  // namespace OriUI
