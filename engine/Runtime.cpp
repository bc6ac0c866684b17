/*
 * Runs one frame as a fixed chain of passes over the world's component list, with frame tasks
 * between the two update passes and destroys and scene loads last. A flag stays up for the whole
 * tick, and scene requests read it to choose between waiting and loading at once.
 */
#include "engine/Runtime.h"

#include "engine/Application.h"
#include "engine/FrameTask.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Engine {
namespace {

bool& InFrameFlag() {
  static bool inFrame = false;
  return inFrame;
}

// Clears the in-frame mark however the frame ends.
struct FrameScope {
  FrameScope() { InFrameFlag() = true; }
  ~FrameScope() { InFrameFlag() = false; }
};

}  // namespace

bool Runtime::InFrame() { return InFrameFlag(); }

void Runtime::Tick(float dt) {
  FrameScope scope;
  World::Compact();
  Time::BeginFrame(dt);
  Input::BeginFrame();
  const auto& components = World::Components();
  // Index loops: a Start may add components, which start in this pass too.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].Get();
    if (c && !c->started_ && c->IsActiveAndEnabled()) {
      // Marked before the call, so a Start that throws is not run again on the next tick.
      c->started_ = true;
      c->Start();
    }
  }
  auto runStarted = [&components](void (Component::*pass)()) {
    // The count is fixed before the pass, so components appended during it are not visited in it.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = components[i].Get();
      if (c && c->started_ && c->Live()) (c->*pass)();
    }
  };
  runStarted(&Component::Update);
  FrameTasks::RunPass();
  runStarted(&Component::LateUpdate);
  World::FlushDestroys();
  // Still inside the frame scope: a scene requested by the builder that runs here stays pending
  // until the next Tick ends.
  SceneManager::RunPendingLoad();
}

void Runtime::Reset() {
  World::DestroyAll();
  FrameTasks::Clear();
  Time::SetClock(nullptr);
  Input::Reset();
  SceneManager::Reset();
  Application::Reset();
}

}  // namespace Engine
