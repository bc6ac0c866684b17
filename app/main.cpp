// The game's entry point: reads the options, sets up the language and the
// shared services, and runs the engine loop headless in real time for a few
// seconds.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/GameOptions.h"
#include "app/GameStart.h"

#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/localization/Localization.h"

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

// Prints the help or an option error; true when the game should not start.
bool AnswerOptions(const Gomoku::GameOptions& options, int& exitCode) {
  if (!options.error.empty()) {
    std::fprintf(stderr, "gomoku: %s\n\n%s", options.error.c_str(), Gomoku::GameOptions::Help().c_str());
    exitCode = 2;
    return true;
  }
  if (!options.help) return false;
  std::fputs(Gomoku::GameOptions::Help().c_str(), stdout);
  exitCode = 0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Gomoku::GameOptions::Parse(argc, argv);
  if (int exitCode = 0; AnswerOptions(options, exitCode)) return exitCode;
  Engine::DataFolders::ApplyCommandLine(argc, argv);
  Engine::DataFolders::UseFileSettingsStore();
  Gomoku::GameStart::SetUp(options.lang);
  const std::string lang(OriPlugin::Localization::LanguageName(OriPlugin::Localization::Localization::Language()));
  std::printf("Gomoku: language %s; the player's data lives in %s; running the engine loop without a window.\n",
              lang.c_str(), Engine::DataFolders::WritableData().c_str());
  std::fflush(stdout);
  Engine::SceneManager::RegisterScene("Menu", [] { Engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>(); });
  Engine::SceneManager::LoadScene("Menu");
  RunLoop();
  Engine::Application::Quit();
  std::printf("Gomoku: ran %d engine frames in real time.\n", Engine::Time::FrameCount());
  return 0;
}
