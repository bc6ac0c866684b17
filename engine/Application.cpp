/*
 * Holds the application-wide state in one struct and tells components when it is paused, resumed
 * or asked to quit. Each notice is guarded by a flag, so repeated calls send nothing. Addresses go
 * to an installed opener or else to a spawned system program.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Engine {
namespace {

struct AppState {
  bool paused = false;
  bool quit = false;
  bool internetReachable = true;
  int targetFrameRate = 60;
  std::function<void(const std::string&)> urlOpener;
};

// Started without a shell; a thread of its own reaps the opener so that no
// frame waits on the browser.
void SystemOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // The list must end with a null pointer and takes writable char pointers, hence the local string
  // copies. The address is one element, so spaces or & in it need no quoting.
  std::vector<char*> argv = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Error("Cannot open the address " + url + ": xdg-open is missing");
    return;
  }
  // The pid is captured by value because this function returns before the child ends. Without
  // waitpid the finished child would stay a zombie.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
}

AppState& A() {
  static AppState state;
  return state;
}

// Every active, enabled component hears the notice, in creation order.
template <class Notice>
void Broadcast(const Notice& notice) {
  // A copy, since a handler may create or destroy components. Each entry is checked just before
  // its call, and components created meanwhile miss this notice.
  std::vector<Ref<Component>> live = World::Components();
  for (const auto& c : live)
    if (c && c->IsActiveAndEnabled()) notice(*c);
}

}  // namespace

void Application::Pause() {
  if (A().paused) return;
  // Set before the broadcast, so handlers already see IsPaused as true and a nested Pause returns
  // at once.
  A().paused = true;
  Broadcast([](Component& c) { c.OnApplicationPause(true); });
}

void Application::Resume() {
  if (!A().paused) return;
  A().paused = false;
  Broadcast([](Component& c) { c.OnApplicationPause(false); });
}

void Application::Quit() {
  // Quit stays requested until Reset; nothing else clears it.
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
void Application::OpenURL(const std::string& url) {
  if (A().urlOpener) A().urlOpener(url);
  else SystemOpen(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { A().urlOpener = std::move(opener); }

// Restores the defaults and drops the installed opener without sending a notice, even when paused.
void Application::Reset() { A() = AppState{}; }

}  // namespace Engine
