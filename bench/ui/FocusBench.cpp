// One arrow move across a screen of 200 focus items, and one frame of a
// scrolling SimpleScroller whose cost must not grow with its item count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/ListScene.h"
#include "ui/focus/FocusComponents.h"
#include "ui/focus/FocusManager.h"

namespace {

using OriPlugin::Focus::FocusDirType;
using OriPlugin::Focus::FocusManager;

constexpr float kFrame = 1.0f / 60;

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Runtime::Tick(kFrame);
}

void FreshEngine() {
  Engine::Runtime::Reset();
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
  Engine::RegisterUiComponents();
  OriPlugin::Focus::FocusComponents::Register();
}

// A screen of 20 x 10 focusable images, 60 apart.
void BuildFocusScreen() {
  std::string items;
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 20; ++col) {
      if (!items.empty()) items += ", ";
      items += R"({"name": "I)" + std::to_string(row * 20 + col) +
               R"(", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [40, 40], "anchoredPosition": [)" +
               std::to_string(col * 60 - 570) + ", " + std::to_string(270 - row * 60) +
               R"(]}}, "components": [{"type": "Engine.Image"}, {"type": "OriPlugin.Focus.FocusItem"}]})";
    }
  Engine::Template::Parse(R"({"name": "Screen", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [1280, 720]}}, "components": [{"type": "OriPlugin.Focus.FocusRoot"}], "children": [)" +
                          items + "]}")
      ->Instantiate();
}

// What the arrow handler does: the current item's neighbour in the focus
// list, then the focus change. Back and forth along the first row.
void BM_ArrowMove200Items(benchmark::State& state) {
  FreshEngine();
  FocusManager& manager = *FocusManager::Ins();
  manager.SetEnable(true);
  BuildFocusScreen();
  Frames(3);
  bool right = true;
  int step = 0;
  for (auto _ : state) {
    OriPlugin::Focus::FocusItem* current = manager.CurrentFocusItem.Get();
    manager.Focus(current->Get(right ? FocusDirType::Right : FocusDirType::Left, manager.CurrentFocusItems()));
    if (++step == 19) {
      step = 0;
      right = !right;
    }
  }
  state.counters["items"] = static_cast<double>(manager.CurrentFocusItems()->size());
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ArrowMove200Items)->Unit(benchmark::kMicrosecond);

// One engine frame of a list of range(0) items scrolled by 37 units, going
// back to the start at the end.
void BM_ScrollerFrame(benchmark::State& state) {
  FreshEngine();
  SimpleScroller* list = ListScene::MakeScroller(Engine::Template::Parse(
      R"({"name": "Cell", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [300, 40]}}})"),
      {300, 720});
  const int count = static_cast<int>(state.range(0));
  list->SetDatas(ListScene::Numbers(count));
  const float end = static_cast<float>(count) * 40 - 720;
  float y = 0;
  for (auto _ : state) {
    y = y + 37 > end ? 0 : y + 37;
    list->content->SetAnchoredPosition({0, y});
    Engine::Runtime::Tick(kFrame);
  }
  state.counters["cells"] = static_cast<double>(list->content->ChildCount());
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ScrollerFrame)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
