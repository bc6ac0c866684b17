/*
 * Registers the button feedback and slider colour components with their settings, after the tween
 * components. The three tweened buttons share one function template because they take the same
 * four settings. The reflection entry for the slider callback is kept apart, behind a static that
 * lets it run once.
 */
#include "ui/feedback/FeedbackComponents.h"

#include <string>

#include "engine/ComponentFactory.h"
#include "engine/Reflection.h"
#include "ui/feedback/SliderColors.h"
#include "ui/feedback/UIButtonActivate.h"
#include "ui/feedback/UIButtonOffset.h"
#include "ui/feedback/UIButtonRotation.h"
#include "ui/feedback/UIButtonScale.h"
#include "ui/tween/TransformSetting.h"
#include "ui/tween/TweenComponents.h"

namespace OriUI {
namespace {

using Engine::ComponentFactory;
using Engine::Vector3;

// tweenTarget (an object or a transform), hover, pressed and duration.
template <class T>
void ButtonFeedback(const std::string& name) {
  // The type Register returns depends on T, so the chained Setting calls need the template keyword
  // to parse. T must offer all four members.
  ComponentFactory::Register<T>("OriUI." + name)
      .template Setting<Engine::SettingSource>(
          "tweenTarget", [](T& b, const Engine::SettingSource& s) { b.tweenTarget = ReadTransform(s); })
      .template Setting<Vector3>("hover", [](T& b, Vector3 v) { b.hover = v; })
      .template Setting<Vector3>("pressed", [](T& b, Vector3 v) { b.pressed = v; })
      .template Setting<float>("duration", [](T& b, float v) { b.duration = v; });
}

}  // namespace

void RegisterFeedbackComponents() {
  RegisterTweenComponents();
  ComponentFactory::Register<UIButtonActivate>("OriUI.UIButtonActivate")
      .Setting<Engine::GameObject*>("target", [](UIButtonActivate& b, Engine::GameObject* o) { b.target = o; })
      .Setting("state", &UIButtonActivate::state);
  ButtonFeedback<UIButtonOffset>("UIButtonOffset");
  ButtonFeedback<UIButtonRotation>("UIButtonRotation");
  ButtonFeedback<UIButtonScale>("UIButtonScale");
  // With no target set, SliderColors falls back in Start to the first image found from the
  // slider's object.
  ComponentFactory::Register<SliderColors>("OriUI.SliderColors")
      .Setting<Engine::Image*>("target", [](SliderColors& c, Engine::Image* image) { c.target = image; })
      .Setting("colors", &SliderColors::colors);
  // A local static is initialised on the first call alone, so repeated calls do not add the method
  // again.
  static const bool looked = [] {
    Engine::Reflection::Class<SliderColors>("OriUI.SliderColors").Method("OnValueChanged", &SliderColors::OnValueChanged,
                                                                         {"value"});
    return true;
  }();
  (void)looked;
}

}  // namespace OriUI
