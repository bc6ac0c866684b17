// Opening and closing the settings dialog over the main menu on a hidden
// window (Mesa's software GL when there is no display), every frame drawn:
// the cost of the worst frame, first in a fresh scene (templates and glyphs
// still to make), then over repeated openings; and of the first opening's
// frame, the part that is our own code (the dialog made, shown and laid out)
// before drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/support/OpenGame.h"
#include "bench/support/QuietMain.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/SettingDialog.h"

namespace {

using Clock = std::chrono::steady_clock;

class SettingsOverMenu {
 public:
  // Until the main menu is open and drawn; false when it never opens.
  bool ReachMenu() {
    for (int frames = 0; !Shell::MainBoard::InMainBoard && frames < 600; ++frames) game_.Frame();
    Frame();
    return Shell::MainBoard::InMainBoard;
  }
  // One frame's pass and drawing, in milliseconds.
  double Frame() {
    const auto start = Clock::now();
    game_.Frame();
    game_.Win().Present();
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
    game_.Menu().Back(true);
    for (int i = 0; i < 3; ++i) worst = std::max(worst, Frame());
    return worst;
  }

  double openCode = 0;  // ms of the last opening before its frame

 private:
  static double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  GomokuBench::OpenGame game_;
};

void BM_OpenAndCloseSettings(benchmark::State& state) {
  SettingsOverMenu scene;
  if (!scene.ReachMenu()) {
    state.SkipWithError("the main menu did not open");
    return;
  }
  const double first = scene.OpenAndClose();
  state.counters["first_open_code_ms"] = scene.openCode;
  double worst = 0;
  for (auto _ : state) worst = std::max(worst, scene.OpenAndClose());
  state.counters["first_worst_frame_ms"] = first;
  state.counters["worst_frame_ms"] = worst;
  Shell::MainBoard::InMainBoard = false;
}
BENCHMARK(BM_OpenAndCloseSettings)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

GOMOKU_QUIET_BENCHMARK_MAIN()
