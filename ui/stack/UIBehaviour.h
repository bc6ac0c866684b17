#pragma once
// The base of every screen the stack serves, and the two notice interfaces.
#include <any>
#include <vector>

#include "engine/Component.h"

namespace OriUI {

// Show arguments: untyped values owned by the caller.
using UIArgs = std::vector<std::any>;

class IUIPoolBehaviour {
 public:
  virtual ~IUIPoolBehaviour() = default;
  virtual void OnUISpawned() = 0;
  virtual void OnUIDespawn() = 0;
};

class IUIStackBehaviour {
 public:
  virtual ~IUIStackBehaviour() = default;
  virtual void OnUIShow(const UIArgs& args) = 0;
  virtual void OnUIClose() = 0;
  virtual void OnUIPause(bool cover) = 0;
  virtual void OnUIResume(bool fromCover) = 0;
};

class UIBehaviour : public Engine::Component, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  void OnUIPause(bool) override {}
  void OnUISpawned() override {}
  void OnUIShow(const UIArgs&) override {}
  void OnUIDespawn() override {}
  void OnUIResume(bool) override {}
  void OnUIClose() override {}
};

}  // namespace OriUI
