// The game's entry point: the desktop window on a local game against the
// computer (until the screens land), or, with --screenshot, a fixed number
// of frames drawn and written as a PNG picture.
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "app/AppClient.h"
#include "app/AppOptions.h"
#include "app/AppScreens.h"
#include "app/LocalGame.h"
#include "core/CoreComponents.h"
#include "core/services/LocalText.h"
#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/Window.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextFontReassign.h"

namespace {

using Clock = std::chrono::steady_clock;

// The language, its three text tables (read by the game core too) and its fonts.
void ChooseLanguage(const std::string& lang) {
  using namespace OriPlugin::Localization;
  const LanguageEnum chosen = Localization::StartLanguage(lang);
  Localization::Init(chosen);
  for (const char* table : {"UIPrefabText", "ClientScriptText", "KibuText"}) LocalizedDict::Ins().Load(table);
  LocalText::Install([](std::string_view key, const std::vector<std::string>& args) {
    return LocalizedDict::Ins().Localized(key, args);
  }, [chosen] { return chosen == LanguageEnum::zh || chosen == LanguageEnum::zht; });
  OriPlugin::UI::TextFontReassign::onFontReq = OriPlugin::UI::TextFontReassign::FontReqFor(chosen);
  Engine::GlyphAtlas::SetDefaultFont(OriPlugin::UI::TextFontReassign::SystemFontFor(chosen));
}

// Frames in real time until the window closes.
void Play(Engine::Window& window, Engine::EventPump& pump, Clock::time_point launched) {
  const auto frame = std::chrono::duration<double>(1.0 / Engine::Application::TargetFrameRate());
  auto last = Clock::now();
  bool first = true;
  while (!Engine::Application::QuitRequested()) {
    pump.Poll();
    const auto now = Clock::now();
    Engine::Runtime::Tick(std::chrono::duration<float>(now - last).count());
    last = now;
    if (!Engine::Application::IsPaused()) window.Present();
    if (first) {
      first = false;
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
      Engine::Log::Info("[App] first frame drawn " + std::to_string(static_cast<int>(ms)) + " ms after start");
    }
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
  }
}

// A fixed frame time, so that the picture is the same on every machine.
bool Screenshot(Engine::Window& window, Engine::EventPump& pump, int frames, const std::string& file) {
  for (int i = 0; i < frames && !Engine::Application::QuitRequested(); ++i) {
    pump.Poll();
    Engine::Runtime::Tick(1.0f / 60.0f);
    window.Present();
  }
  return window.SaveScreenshot(file);
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = Clock::now();
  const AppOptions options = AppOptions::Parse(argc, argv);
  if (!options.errors.empty()) {
    for (const std::string& error : options.errors) std::fprintf(stderr, "gomoku: %s\n", error.c_str());
    std::fputs(AppOptions::Usage(), stderr);
    return 2;
  }
  Engine::DataFolders::ApplyCommandLine(argc, argv);
  Engine::DataFolders::UseFileSettingsStore();
  ChooseLanguage(options.lang);
  if (!options.server.empty()) Engine::Log::Info("[App] game server " + options.server + " (the online screens come later)");
  const Engine::Vector2 design = options.tv ? Engine::Vector2{1920, 1080} : Engine::Vector2{1080, 1920};
  int status = 0;
  try {
    Engine::Window window({"Gomoku", static_cast<int>(design.x), static_cast<int>(design.y), !options.screenshot.empty()});
    Engine::EventPump pump(window);
    Engine::IAudioBackend::Install(options.screenshot.empty() ? Engine::MixerAudioBackend::Open() : nullptr);
    Engine::RegisterUiComponents();
    CoreComponents::Register();
    AppClient client(options.tv);
    AppAudioManager audio;
    Engine::SceneManager::RegisterScene("Menu", [&] { LocalGame::Open(options.tv, design); });
    Engine::SceneManager::LoadScene("Menu");
    if (options.screenshot.empty()) Play(window, pump, launched);
    else status = Screenshot(window, pump, options.frames, options.screenshot) ? 0 : 1;
    Engine::Application::Quit();
    Engine::Runtime::Reset();
    Engine::IAudioBackend::Install(nullptr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gomoku: %s\n", e.what());
    status = 1;
  }
  SDL_Quit();
  return status;
}
