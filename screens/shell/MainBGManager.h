#pragma once
// The menu's background: it dims its two pictures and hides its decorations
// while another page covers the menu, and brings them back when it returns.
#include <vector>

#include "engine/Object.h"
#include "ui/stack/Singleton.h"

namespace Engine {
class GameObject;
class Graphic;
}  // namespace Engine

namespace Shell {

class MainBGManager : public Singleton<MainBGManager> {
 public:
  static constexpr float kCoveredAlpha = 0.58f;

  Engine::Ref<Engine::Graphic> flower, word;
  std::vector<Engine::Ref<Engine::GameObject>> hide;

  void onMainBoardCover();
  void onMainBoardResume();

 private:
  void Set(float alpha, bool decorations);
};

}  // namespace Shell
