#pragma once
// The per-frame script hook. Downloaded code is never run: a hot fix only
// marks the module, and OnUpdate is set by nothing in the game.
#include <functional>

#include "client/BaseModule.h"
#include "engine/Component.h"

class ScriptModule : public Engine::Component, public BaseModule {
 public:
  std::function<void()> OnUpdate;

  void Init(Action cb) override;
  void Ready() override {}
  void Destroy() override { hotfixed_ = false; }
  void DoHotFix() { hotfixed_ = true; }
  bool Hotfixed() const { return hotfixed_; }

 protected:
  void Update() override;

 private:
  bool hotfixed_ = false;
};
