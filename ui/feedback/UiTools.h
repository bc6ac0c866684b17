#pragma once
// Small class-wide helpers of the feedback components.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace OriUI {

class UiTools {
 public:
  // The object's component of type T, or a new one when it has none.
  template <class T>
  static T* AddMissingComponent(Engine::GameObject* object) {
    T* component = object->GetComponent<T>();
    return component ? component : object->AddComponent<T>();
  }

  // The text without its space characters (U+0020).
  static std::string RemoveSpaceInString(std::string_view text);

  // "<null>" without an object; else its type's full name (after its last
  // "/", if it holds one), followed by "/" and the method when there is one.
  static std::string GetFuncName(const Engine::Component* obj, std::string_view method);
};

}  // namespace OriUI
