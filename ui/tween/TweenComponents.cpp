/*
 * Registers the tween kinds twice over: with the component factory, so templates can create and
 * configure them, and with the lookup, so callbacks can call and read them by name. The factory
 * part goes through Tween, the lookup part through Kind and its two helpers. A new kind needs an
 * entry in both RegisterTemplateKinds and RegisterLookup to be usable both ways.
 */
#include "ui/tween/TweenComponents.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/ComponentFactory.h"
#include "engine/Reflection.h"
#include "ui/tween/TransformSetting.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenCanvasGroupAlpha.h"
#include "ui/tween/TweenColor.h"
#include "ui/tween/TweenPosition.h"
#include "ui/tween/TweenRectSize.h"
#include "ui/tween/TweenRotation.h"
#include "ui/tween/TweenScale.h"
#include "ui/tween/TweenSlider.h"
#include "ui/tween/TweenText.h"
#include "ui/tween/TweenTransform.h"
#include "ui/tween/TweenVolume.h"

namespace OriUI {
namespace {

using Engine::ComponentFactory;
namespace Reflection = Engine::Reflection;

// A tween with the shared settings and its own from and to.
template <class T>
ComponentFactory::Registration<T> Tween(const std::string& name) {
  auto registration = ComponentFactory::Register<T>("OriUI." + name);
  UITweener::RegisterSettings(registration);
  using Value = std::remove_reference_t<decltype(std::declval<T&>().from)>;
  // Value is the declared type of from, such as float for TweenAlpha or Engine::Color for
  // TweenColor, and to must accept it as well. Assigning through T& also works where the members
  // are inherited.
  registration.template Setting<Value>("from", [](T& t, Value v) { t.from = v; })
      .template Setting<Value>("to", [](T& t, Value v) { t.to = v; });
  return registration;
}

void RegisterTemplateKinds() {
  Tween<TweenAlpha>("TweenAlpha").Setting("AutoDisableByAlpha", &TweenAlpha::AutoDisableByAlpha);
  Tween<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha");
  Tween<TweenColor>("TweenColor");
  Tween<TweenHeight>("TweenHeight");
  Tween<TweenWidth>("TweenWidth");
  Tween<TweenPosition>("TweenPosition")
      .Setting("worldSpace", &TweenPosition::worldSpace)
      .Setting<bool>("notRectUI", [](TweenPosition& t, bool v) { t.notRectUI = v; });
  Tween<TweenRotation>("TweenRotation").Setting("worldSpace", &TweenRotation::worldSpace);
  Tween<TweenScale>("TweenScale");
  Tween<TweenSlider>("TweenSlider").Setting("NeedCarry", &TweenSlider::NeedCarry);
  Tween<TweenText>("TweenText").Setting("digits", &TweenText::digits);
  // Takes the raw setting, because a transform may be given in two forms that ReadTransform tells
  // apart. The member pointer is captured by value, so the setter stays usable after this function
  // returns.
  auto transformSetting = [](Engine::Ref<Engine::Transform> TweenTransform::*field) {
    return [field](TweenTransform& t, const Engine::SettingSource& s) { t.*field = ReadTransform(s); };
  };
  // Registered by hand, since Tween would read from and to as the members' own type. The shared
  // settings therefore have to be added explicitly.
  ComponentFactory::Registration<TweenTransform> tweenTransform =
      ComponentFactory::Register<TweenTransform>("OriUI.TweenTransform");
  UITweener::RegisterSettings(tweenTransform);
  tweenTransform.Setting<Engine::SettingSource>("from", transformSetting(&TweenTransform::from))
      .Setting<Engine::SettingSource>("to", transformSetting(&TweenTransform::to))
      .Setting("parentWhenFinished", &TweenTransform::parentWhenFinished);
  Tween<TweenVolume>("TweenVolume");
}

// What a template callback may call or read.
template <class T>
Reflection::Class<T> Kind(const std::string& name) {
  Reflection::Class<T> kind("OriUI." + name);
  // Links the kind to UITweener, where the play operations are registered once for all kinds.
  kind.template Base<UITweener>();
  return kind;
}

// Only the getter is registered, so a template callback can read value but not write it.
template <class T>
void WithValue(const std::string& name) {
  Kind<T>(name).Property("value", &T::value);
}

// For kinds that declare both setters, as TweenColor does; with TweenAlpha, which has neither,
// this would not compile.
template <class T>
void WithValueAndSetters(const std::string& name) {
  Kind<T>(name)
      .Property("value", &T::value)
      .Method("SetCurrentValueToStart", &T::SetCurrentValueToStart)
      .Method("SetCurrentValueToEnd", &T::SetCurrentValueToEnd);
}

// EventDelegate refuses a method that returns a value, so a method meant for template callbacks
// must return void.
void RegisterLookup() {
  Reflection::Class<UITweener>("OriUI.UITweener")
      .Method("Play", &UITweener::Play, {"forward"})
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning)
      .Method("SetStartToCurrentValue", &UITweener::SetStartToCurrentValue)
      .Method("SetEndToCurrentValue", &UITweener::SetEndToCurrentValue)
      .Property("tweenFactor", &UITweener::tweenFactor);
  WithValue<TweenAlpha>("TweenAlpha");
  WithValue<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha");
  WithValueAndSetters<TweenColor>("TweenColor");
  WithValueAndSetters<TweenHeight>("TweenHeight");
  WithValueAndSetters<TweenWidth>("TweenWidth");
  WithValueAndSetters<TweenPosition>("TweenPosition");
  WithValueAndSetters<TweenRotation>("TweenRotation");
  WithValueAndSetters<TweenScale>("TweenScale");
  WithValue<TweenSlider>("TweenSlider");
  WithValue<TweenText>("TweenText");
  // Has no value to read here; it offers just what comes from UITweener.
  Kind<TweenTransform>("TweenTransform");
  WithValue<TweenVolume>("TweenVolume");
}

}  // namespace

void RegisterTweenComponents() {
  // Runs at every call, unlike the lookup below.
  RegisterTemplateKinds();
  // Entries keep what the lookup found, so the lookup is filled only once.
  static const bool looked = (RegisterLookup(), true);
  (void)looked;
}

}  // namespace OriUI
