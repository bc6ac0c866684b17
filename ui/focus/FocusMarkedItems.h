#pragma once
// Components beside a control that give it to the Back, Menu or Home key
// while they are enabled; the manager serves the one enabled last.
#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/focus/FocusRoot.h"

namespace OriPlugin::Focus {

// Back up clicks its object.
class FocusCancelItem : public Engine::Component {
 public:
  Engine::Ref<FocusRoot> Root;

  virtual void OnBackUp();
  virtual void OnBackDown() {}
  virtual void FindRoot();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::TaskHandle findRoot_;
};

// While one is enabled, Back acts only on a cancel item of the top root.
class FocusShieldCancelItem : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Menu clicks its object.
class FocusMenuItem : public Engine::Component {
 public:
  virtual void OnMenu();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Home clicks its object.
class FocusHomeItem : public Engine::Component {
 public:
  virtual void OnHome();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Each time it is enabled, shows its object exactly when the layer is off.
class DisableOnFocusable : public Engine::Component {
 protected:
  void OnEnable() override;
};

// Each time it is enabled, shows its object exactly when the layer is on.
class EnableOnFocusable : public Engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace OriPlugin::Focus
