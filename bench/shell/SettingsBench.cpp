// Opening and closing the settings dialog on a hidden window (Mesa's
// software GL when there is no display), every frame drawn: the cost of the
// worst frame, first in a fresh scene (templates and glyphs still to make),
// then over repeated openings; and of the first opening's frame, the part
// that is our own code (the dialog made, shown and laid out) before drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Window.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextFontReassign.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/SettingDialog.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/ShellSeats.h"

namespace {

using Clock = std::chrono::steady_clock;
using OriPlugin::Localization::LanguageEnum;

class MenuScene {
 public:
  MenuScene() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    window_ = std::make_unique<Engine::Window>(Engine::Window::Options{"bench", 540, 960, true});
    pump_ = std::make_unique<Engine::EventPump>(*window_);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    UseEnglish();
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    canvas->AddComponent<Shell::ShellSeats>();
    menu_ = Layer("ModMenu", canvas)->AddComponent<Shell::ModMenu>();
    Layer("ModTip", canvas)->AddComponent<Shell::ModTip>();
    Shell::AudioManager::Create();
    Frame();
  }
  ~MenuScene() {
    pump_.reset();
    Engine::Runtime::Reset();
    window_.reset();
    Engine::DataFolders::Reset();
  }

  // One frame's pass and drawing, in milliseconds.
  double Frame() {
    const auto start = Clock::now();
    pump_->Poll();
    Engine::Runtime::Tick(1.0f / 60.0f);
    window_->Present();
    return Since(start);
  }
  // Opened, three frames, closed, three frames: the worst of them, the
  // opening's own code counted in its frame.
  double OpenAndClose() {
    const auto start = Clock::now();
    Shell::SettingDialog::Show();
    openCode = Since(start);
    double worst = openCode + Frame();
    for (int i = 0; i < 2; ++i) worst = std::max(worst, Frame());
    menu_->Back(true);
    for (int i = 0; i < 3; ++i) worst = std::max(worst, Frame());
    return worst;
  }

  double openCode = 0;  // ms of the last opening before its frame

 private:
  static double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  static void UseEnglish() {
    using namespace OriPlugin::Localization;
    Localization::Init(LanguageEnum::en);
    for (const char* table : {"UIPrefabText", "ClientScriptText", "KibuText"}) LocalizedDict::Ins().Load(table);
    Engine::GlyphAtlas::SetDefaultFont(OriPlugin::UI::TextFontReassign::SystemFontFor(LanguageEnum::en));
  }
  static Engine::GameObject* Layer(const char* name, Engine::GameObject* canvas) {
    Engine::GameObject* layer = Engine::GameObject::Create<Engine::RectTransform>(name);
    layer->transform()->SetParent(canvas->transform(), false);
    static_cast<Engine::RectTransform*>(layer->transform())->StretchOverParent();
    return layer;
  }

  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EventPump> pump_;
  Shell::ModMenu* menu_ = nullptr;
};

void BM_OpenAndCloseSettings(benchmark::State& state) {
  MenuScene scene;
  const double first = scene.OpenAndClose();
  state.counters["first_open_code_ms"] = scene.openCode;
  double worst = 0;
  for (auto _ : state) worst = std::max(worst, scene.OpenAndClose());
  state.counters["first_worst_frame_ms"] = first;
  state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_OpenAndCloseSettings)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
