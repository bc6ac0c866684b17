#pragma once
// The game on a hidden window (Mesa's software GL when there is no display):
// the menu scene as the binary loads it, the clock driven by the frames.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GameStart.h"
#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/native/DesktopHost.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Window.h"
#include "engine/ui/UiComponents.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/MenuScene.h"

namespace GomokuBench {

class OpenGame {
 public:
  static constexpr Engine::Vector2 kPhone{1080, 1920};

  OpenGame() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Engine::Time::SetClock(clock_);
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::DataFolders::SetWritableData(data_);
    window_ = std::make_unique<Engine::Window>(Engine::Window::Options{"bench", 540, 960, true});
    pump_ = std::make_unique<Engine::EventPump>(*window_);
    Engine::RegisterUiComponents();
    Match::RegisterMatchComponents();
    Engine::DesktopHost::Install();
    Gomoku::GameStart::Configure(false);
    menu_ = Shell::MenuScene::Build(kPhone);
  }
  ~OpenGame() {
    pump_.reset();
    Engine::Runtime::Reset();
    window_.reset();
    Engine::DataFolders::Reset();
  }
  OpenGame(const OpenGame&) = delete;
  OpenGame& operator=(const OpenGame&) = delete;

  // The engine's pass over one frame, without drawing.
  void Frame() {
    pump_->Poll();
    Engine::Runtime::Tick(1.0f / 60.0f);
  }
  Engine::Window& Win() { return *window_; }
  Shell::ModMenu& Menu() { return *menu_; }

 private:
  std::shared_ptr<Engine::ManualClock> clock_ = std::make_shared<Engine::ManualClock>();
  std::filesystem::path data_ = std::filesystem::temp_directory_path() / "gomoku-app-bench";
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EventPump> pump_;
  Shell::ModMenu* menu_ = nullptr;
};

}  // namespace GomokuBench
