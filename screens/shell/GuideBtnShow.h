#pragma once
// The guide buttons: revealed while the configuration turns guides on; the
// first reveal of this object also opens the phone-binding dialog once.
#include <vector>

#include "engine/Object.h"
#include "ui/stack/Singleton.h"

namespace Engine {
class GameObject;
}

namespace Shell {

class GuideBtnShow : public Singleton<GuideBtnShow> {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> childObj;
  static inline bool showGuide = false;
  bool defaultClick = false;

  void Check();
  void Show();
};

}  // namespace Shell
