// The desktop game's frame costs on a hidden window (Mesa's software GL when
// there is no display): building one frame's draw list for a busy canvas over
// the main menu, the engine's pass over an idle frame, start-up to the first
// drawn frame and start-up to the first drawn main menu.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/OpenGame.h"
#include "bench/support/QuietMain.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/shell/MainBoard.h"

namespace {

using GomokuBench::OpenGame;
using Engine::GameObject;
using Engine::RectTransform;

constexpr Engine::Vector2 kPhone = OpenGame::kPhone;

// A canvas over the menu: 250 images on four textures and 250 texts.
void AddBusyCanvas() {
  GameObject* canvas = GameObject::Create<RectTransform>("Busy");
  canvas->AddComponent<Engine::Canvas>()->sortingOrder = 1;
  canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = kPhone;
  std::shared_ptr<Engine::Sprite> sprites[4];
  for (int i = 0; i < 4; ++i) {
    auto texture = std::make_shared<Engine::Texture2D>(8, 8);
    texture->Apply();
    sprites[i] = std::make_shared<Engine::Sprite>("tile", texture, Engine::Rect{0, 0, 8, 8});
  }
  for (int i = 0; i < 250; ++i) {
    const Engine::Vector2 at{static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 70 - 900};
    for (int kind = 0; kind < 2; ++kind) {
      GameObject* item = GameObject::Create<RectTransform>(kind ? "label" : "icon");
      auto* rect = static_cast<RectTransform*>(item->transform());
      rect->SetParent(canvas->transform(), false);
      rect->SetSizeDelta({90, 60});
      rect->SetAnchoredPosition(at);
      if (kind == 0) {
        item->AddComponent<Engine::Image>()->SetSprite(sprites[(i / 25) % 4]);
      } else {
        auto* text = item->AddComponent<Engine::Text>();
        text->SetFontSize(28);
        text->SetText("No. " + std::to_string(i));
      }
    }
  }
}

void BM_BuildDrawList(benchmark::State& state) {
  OpenGame game;
  game.Frame();
  AddBusyCanvas();
  game.Frame();
  game.Win().Present();  // text meshes and glyphs are made on the first frame
  Engine::DrawList list;
  for (auto _ : state) {
    Engine::DrawListBuilder::Build(list, game.Win().DrawableWidth(), game.Win().DrawableHeight());
    benchmark::DoNotOptimize(list.batches.data());
  }
  state.counters["draw_calls"] = list.DrawCalls();
  state.counters["distinct_states"] = list.DistinctStates();
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The event pump and the engine's frame on the idle main menu: our own code, without the GPU's drawing.
void BM_IdleFramePass(benchmark::State& state) {
  OpenGame game;
  for (int i = 0; i < 10; ++i) game.Frame();
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_IdleFramePass)->Unit(benchmark::kMicrosecond);

// The idle frame with its draw list built and drawn by the GL driver.
void BM_IdleFrameDrawn(benchmark::State& state) {
  OpenGame game;
  for (int i = 0; i < 10; ++i) game.Frame();
  for (auto _ : state) {
    game.Frame();
    game.Win().Present();
  }
  state.counters["draw_calls"] = game.Win().Renderer().LastList().DrawCalls();
}
BENCHMARK(BM_IdleFrameDrawn)->Unit(benchmark::kMicrosecond);

// Window, context, scene and the first drawn frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    OpenGame game;
    game.Frame();
    game.Win().Present();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Window, context, the menu scene, the language and its text tables, the
// client's start-up and the first drawn frame of the main menu under the top
// panel (goal: 150 ms).
void BM_StartUpToMainMenu(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    OpenGame game;
    for (frames = 0; !Shell::MainBoard::InMainBoard && frames < 600; ++frames) game.Frame();
    game.Win().Present();
    state.PauseTiming();
    if (!Shell::MainBoard::InMainBoard) state.SkipWithError("the main menu did not open");
    Shell::MainBoard::InMainBoard = false;
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

GOMOKU_QUIET_BENCHMARK_MAIN()
