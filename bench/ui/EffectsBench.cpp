// The pool against plain instantiation, the circle's geometry and hit test,
// which run on every rebuild and every tap, a cut-corner card's rebuild
// against a plain image's, and moving a screen mask's hole.
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/effects/CircleImage.h"
#include "ui/effects/CutCornerClipEffect.h"
#include "ui/effects/EffectsComponents.h"
#include "ui/effects/QuadMask.h"
#include "ui/util/Pool.h"

namespace {

// A root with two children, so each copy costs three objects. Both benchmarks below use this same
// template, which makes their figures comparable.
std::shared_ptr<Engine::Template> Marker() {
  return Engine::Template::Parse(R"({"name": "Marker", "children": [{"name": "Glow"}, {"name": "Label"}]})", "Marker");
}

void BM_PoolSpawnDespawn(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto tpl = Marker();
  auto* pool = Engine::GameObject::Create("pool")->AddComponent<KezUtility::Pool<>>();
  // Each spawned copy goes straight back, so no more than one is out at a time and the pool never
  // has to serve a second copy alongside it.
  for (auto _ : state) pool->Despawn(pool->Spawn(tpl, {1, 2, 0}));
  Engine::Runtime::Reset();
}
BENCHMARK(BM_PoolSpawnDespawn);

void BM_InstantiateDestroy(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto tpl = Marker();
  for (auto _ : state) {
    Engine::Object::Destroy(tpl->Instantiate({1, 2, 0}, Engine::Quaternion::Identity()));
    // Flushed within the pass, so whatever Destroy leaves pending is paid for here and cannot pile
    // up from one pass to the next.
    Engine::World::FlushDestroys();
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_InstantiateDestroy);

// Resets the engine first, which ends anything made earlier, so a caller must call this before
// creating objects of its own. The returned pointer is not the caller's to delete; both callers
// use it only until their closing reset.
OriUI::CircleImage* MakeCircle(int segments, bool fill) {
  Engine::Runtime::Reset();
  OriUI::RegisterEffectsComponents();
  auto* object = Engine::GameObject::Create<Engine::RectTransform>("avatar");
  // The cast holds because the object was created with a RectTransform as its transform.
  static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta({100, 100});
  auto* circle = object->AddComponent<OriUI::CircleImage>();
  circle->segements = segments;
  circle->fill = fill;
  circle->SetSprite(Engine::Sprite::Whole(std::make_shared<Engine::Texture2D>(4, 4)));
  return circle;
}

void BM_CircleGeometry(benchmark::State& state) {
  auto* circle = MakeCircle(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    // Marks the mesh stale in every pass; without it, later passes could read geometry that is
    // already built and time next to nothing.
    circle->SetVerticesDirty();
    benchmark::DoNotOptimize(circle->Geometry().CurrentVertCount());
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_CircleGeometry)->Arg(20)->Arg(100);

void BM_CircleHitTest(benchmark::State& state) {
  auto* circle = MakeCircle(static_cast<int>(state.range(0)), false);
  // The point lies about 47.4 from the origin (33 * 33 + 34 * 34 = 2245), just under 50, half the
  // circle's width. That puts it close to the rim of a circle centred there, not at an easy middle
  // point.
  for (auto _ : state) benchmark::DoNotOptimize(circle->IsRaycastLocationValid({-33, 34}, nullptr));
  Engine::Runtime::Reset();
}
BENCHMARK(BM_CircleHitTest)->Arg(20)->Arg(100);

// Argument 1: the card carries the cut-corner effect.
void BM_ImageRebuild(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto* object = Engine::GameObject::Create<Engine::RectTransform>("card");
  static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta({100, 100});
  auto* image = object->AddComponent<Engine::Image>();
  image->SetSprite(Engine::Sprite::Whole(std::make_shared<Engine::Texture2D>(4, 4)));
  // The only difference between the two arguments: object, size and sprite are the same, so the
  // gap between the figures is the effect's share of a rebuild.
  if (state.range(0)) object->AddComponent<OriUI::CutCornerClipEffect>();
  for (auto _ : state) {
    image->SetVerticesDirty();
    benchmark::DoNotOptimize(image->Geometry().CurrentVertCount());
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ImageRebuild)->Arg(0)->Arg(1);

void BM_QuadMaskSetByWorld(benchmark::State& state) {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1280, 720);
  auto* camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  auto* object = Engine::GameObject::Create("mask");
  // Passing false keeps the mask's local placement under the camera instead of preserving its
  // world position.
  object->transform()->SetParent(camera->transform(), false);
  auto* mask = object->AddComponent<OriPlugin::QuadMask>();
  mask->Camera = camera;
  // One frame after the mask has its camera and before the loop, so first-frame work of the new
  // components stays out of the timing.
  Engine::Runtime::Tick(0.1f);
  for (auto _ : state) {
    mask->SetByWorld({0, 0, 10}, {100, 100});
    // Reading the vertex data keeps the mesh update from being optimized away.
    benchmark::DoNotOptimize(mask->mesh->vertices.data());
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_QuadMaskSetByWorld);

}  // namespace

BENCHMARK_MAIN();
