// The game's entry point: the desktop window on the menu scene, whose root
// starts the client against the desktop host and opens the main menu, or, with
// --screenshot, a fixed number of frames drawn and written as a PNG picture.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "app/GameOptions.h"
#include "app/GameStart.h"
#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/native/DesktopHost.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/Window.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/Localization.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/MenuScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frames in real time until the window closes.
void Play(Engine::Window& window, Engine::EventPump& pump, Clock::time_point launched) {
  const auto frame = std::chrono::duration<double>(1.0 / Engine::Application::TargetFrameRate());
  auto last = Clock::now();
  bool menuDrawn = false;
  while (!Engine::Application::QuitRequested()) {
    pump.Poll();
    const auto now = Clock::now();
    // The engine gets the real time since the previous pass began, so a slow frame shows up as a
    // longer step and game time keeps pace with the clock.
    Engine::Runtime::Tick(std::chrono::duration<float>(now - last).count());
    last = now;
    // While paused the engine still ticks and events are still polled; only the drawing stops.
    if (!Engine::Application::IsPaused()) window.Present();
    if (!menuDrawn && Shell::MainBoard::InMainBoard) {
      menuDrawn = true;
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
      Engine::Log::Info("[App] main menu drawn " + std::to_string(static_cast<int>(ms)) + " ms after start");
    }
    // The deadline counts from the start of this pass, not from its end: at 60 frames a second, 5
    // ms of work leaves a sleep of about 11.7 ms. A pass that overruns does not sleep. The cast is
    // needed because the frame length is held in fractional seconds.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
  }
}

// A fixed frame time, so that the picture is the same on every machine.
bool Screenshot(Engine::Window& window, Engine::EventPump& pump, int frames, const std::string& file) {
  // A quit request ends the loop early, and the picture is then written from the frames drawn so
  // far.
  for (int i = 0; i < frames && !Engine::Application::QuitRequested(); ++i) {
    pump.Poll();
    Engine::Runtime::Tick(1.0f / 60.0f);
    window.Present();
  }
  return window.SaveScreenshot(file);
}

// Prints the help or an option error; true when the game should not start.
bool AnswerOptions(const Gomoku::GameOptions& options, int& exitCode) {
  // An error wins over a help request: "--help --bogus" prints the error and the help to stderr
  // and exits with 2, while "--help" alone prints to stdout and exits with 0.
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

int RunWindow(const Gomoku::GameOptions& options, Clock::time_point launched) {
  const Engine::Vector2 design = options.tv ? Engine::Vector2{1920, 1080} : Engine::Vector2{1080, 1920};
  Engine::Window window({"Gomoku", static_cast<int>(design.x), static_cast<int>(design.y), !options.screenshot.empty()});
  Engine::EventPump pump(window);
  // A screenshot run gets no audio backend, so it does not open the mixer.
  Engine::IAudioBackend::Install(options.screenshot.empty() ? Engine::MixerAudioBackend::Open() : nullptr);
  Engine::RegisterUiComponents();
  Match::RegisterMatchComponents();
  Engine::DesktopHost::Install();
  Gomoku::GameStart::Configure(options.tv, options.server);
  // The scene is registered under its name before LoadScene asks for it by that name.
  Shell::MenuScene::Register(design);
  Engine::SceneManager::LoadScene(Shell::MenuScene::kName);
  int status = 0;
  if (options.screenshot.empty()) Play(window, pump, launched);
  else status = Screenshot(window, pump, options.frames, options.screenshot) ? 0 : 1;
  // The engine is shut down while window and pump still exist, as both are locals that go only
  // when this function returns. The audio backend is taken away last, after the runtime has been
  // reset.
  Engine::Application::Quit();
  Engine::Runtime::Reset();
  Engine::IAudioBackend::Install(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so that the logged time to the main menu includes option parsing
  // and set-up.
  const auto launched = Clock::now();
  const auto options = Gomoku::GameOptions::Parse(argc, argv);
  if (int exitCode = 0; AnswerOptions(options, exitCode)) return exitCode;
  // GameOptions only checked the folder options; they take effect here, ahead of the settings
  // store, the language set-up and the printed data path.
  Engine::DataFolders::ApplyCommandLine(argc, argv);
  Engine::DataFolders::UseFileSettingsStore();
  Gomoku::GameStart::SetUp(options.lang);
  const std::string lang(OriPlugin::Localization::LanguageName(OriPlugin::Localization::Localization::Language()));
  std::printf("Gomoku: language %s; the player's data lives in %s.\n", lang.c_str(),
              Engine::DataFolders::WritableData().c_str());
  // Flushed so that the line appears at once even when stdout is a pipe or a file.
  std::fflush(stdout);
  if (!options.server.empty()) Engine::Log::Info("[App] game server " + options.server);
  int status = 0;
  try {
    status = RunWindow(options, launched);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gomoku: %s\n", e.what());
    status = 1;
  }
  // RunWindow's window and pump are already destroyed here, whether it returned or threw, so SDL
  // is closed after its users.
  SDL_Quit();
  return status;
}
