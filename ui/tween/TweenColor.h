#pragma once
// Colours everything colourable on the object: its UI graphic, its
// renderer's own material and its light (or, with none of the three, the
// first UI graphic below it).
#include <memory>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenColor : public UITweener {
 public:
  Engine::Color from = Engine::Color::White();
  Engine::Color to = Engine::Color::White();

  // The graphic's colour, else the light's, else the material's, else black.
  Engine::Color value() const;
  // A light shines exactly while the colour is not black.
  void SetValue(Engine::Color color);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static TweenColor* Begin(Engine::GameObject* go, float duration, Engine::Color color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache() const;

  mutable bool mCached = false;
  mutable Engine::Ref<Engine::Graphic> mGraphic;
  mutable std::shared_ptr<Engine::Material> mMat;
  mutable Engine::Ref<Engine::Light> mLight;
};

}  // namespace OriUI
