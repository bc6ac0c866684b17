#pragma once
// A transform named by a template either as an object ({"object": id}) or
// as the object's transform component ({"component": id}); null is none.
#include "engine/SettingSource.h"
#include "engine/Transform.h"

namespace OriUI {

inline Engine::Transform* ReadTransform(const Engine::SettingSource& source) {
  if (source.IsNull()) return nullptr;
  if (source.Has("object")) {
    Engine::GameObject* object = source.ReadObject();
    return object ? object->transform() : nullptr;
  }
  return Engine::ReadSetting<Engine::Transform*>(source);
}

}  // namespace OriUI
