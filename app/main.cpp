// The game's entry point. The desktop window front-end comes later; until
// then this runs the headless engine loop in real time for a few seconds.
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {

constexpr double kRunSeconds = 3.0;

// Reports once a second that the loop is alive.
class Heartbeat : public Engine::Component {
 protected:
  void Update() override {
    if (Engine::Time::UnscaledTime() < nextReport_) return;
    nextReport_ += 1.0f;
    Engine::Log::Info("Engine loop running: frame " + std::to_string(Engine::Time::FrameCount()) + ", " +
                      std::to_string(Engine::Time::UnscaledTime()) + " s");
  }

 private:
  float nextReport_ = 1.0f;
};

void RunLoop() {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / Engine::Application::TargetFrameRate());
  auto last = Clock::now();
  const auto end = last + std::chrono::duration<double>(kRunSeconds);
  while (!Engine::Application::QuitRequested() && Clock::now() < end) {
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frame));
    const auto now = Clock::now();
    Engine::Runtime::Tick(std::chrono::duration<float>(now - last).count());
    last = now;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Engine::DataFolders::ApplyCommandLine(argc, argv);
  Engine::DataFolders::UseFileSettingsStore();
  std::puts("Gomoku: no window yet - the desktop front-end comes in a later step; running the headless engine loop.");
  std::fflush(stdout);
  Engine::SceneManager::RegisterScene("Menu", [] { Engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>(); });
  Engine::SceneManager::LoadScene("Menu");
  RunLoop();
  Engine::Application::Quit();
  std::printf("Gomoku: ran %d engine frames in real time; the window front-end comes later.\n",
              Engine::Time::FrameCount());
  return 0;
}
