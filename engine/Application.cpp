#include "engine/Application.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Engine {
namespace {

struct AppState {
  bool paused = false;
  bool quit = false;
  bool internetReachable = true;
  int targetFrameRate = 60;
};

AppState& A() {
  static AppState state;
  return state;
}

// Every active, enabled component hears the notice, in creation order.
template <class Notice>
void Broadcast(const Notice& notice) {
  std::vector<Ref<Component>> live = World::Components();
  for (const auto& c : live)
    if (c && c->IsActiveAndEnabled()) notice(*c);
}

}  // namespace

void Application::Pause() {
  if (A().paused) return;
  A().paused = true;
  Broadcast([](Component& c) { c.OnApplicationPause(true); });
}

void Application::Resume() {
  if (!A().paused) return;
  A().paused = false;
  Broadcast([](Component& c) { c.OnApplicationPause(false); });
}

void Application::Quit() {
  if (A().quit) return;
  A().quit = true;
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

bool Application::IsPaused() { return A().paused; }
bool Application::QuitRequested() { return A().quit; }
bool Application::InternetReachable() { return A().internetReachable; }
void Application::SetInternetReachable(bool reachable) { A().internetReachable = reachable; }
int Application::TargetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { A().targetFrameRate = framesPerSecond; }
void Application::Reset() { A() = AppState{}; }

}  // namespace Engine
