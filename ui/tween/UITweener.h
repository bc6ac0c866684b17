#pragma once
// The base of the tween components set up in screen templates: each drives
// one property of its object from a start to an end value over a duration
// after a delay, once, looping or back and forth, shaped by an easing
// equation and a keyed curve, on unscaled time unless told otherwise. Game
// code only plays them forward or back, resets them and switches them on
// and off.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SettingSource.h"
#include "engine/ui/AnimationCurve.h"
#include "ui/tween/Callback.h"
#include "ui/tween/EaseType.h"
#include "ui/tween/EventDelegate.h"

namespace OriUI {

namespace AnimationOrTween {
enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
}  // namespace AnimationOrTween

class UITweener : public Engine::Component {
 public:
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };

  UITweener();
  ~UITweener() override;

  EaseType easeType = EaseType::linear;
  Style style = Style::Once;
  // Applied after the easing equation; none lets overshooting equations through.
  std::optional<Engine::AnimationCurve> animationCurve = DefaultCurve();
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  int32_t tweenGroup = 0;  // read only by Begin
  EventDelegate::List onFinished;

  // The tween whose finish callbacks are running; none at all other times.
  static UITweener* current;

  // The identity between (0, 0) and (1, 1).
  static Engine::AnimationCurve DefaultCurve();

  // Factor units per second, signed; refreshed first when duration changed.
  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  // Clamped to 0..1; not applied until the next sample.
  void SetTweenFactor(float factor);
  AnimationOrTween::Direction direction();

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  void ResetToBeginning();
  void Sample(float factor, bool isFinished);

  void SetOnFinished(Callback callback);
  void SetOnFinished(std::shared_ptr<EventDelegate> del);
  void AddOnFinished(Callback callback);
  void AddOnFinished(const std::shared_ptr<EventDelegate>& del);
  void RemoveOnFinished(const std::shared_ptr<EventDelegate>& del);

  virtual void SetEndToCurrentValue() {}
  virtual void SetStartToCurrentValue() {}

  // Finds a tween of type T on the object, the first outside any group, or
  // adds one, and starts it over duration from its current factor 0.
  template <class T>
  static T* Begin(Engine::GameObject* go, float duration) {
    T* comp = go->GetComponent<T>();
    if (comp && comp->tweenGroup != 0) {
      comp = nullptr;
      for (T* candidate : go->GetComponents<T>())
        if (candidate->tweenGroup == 0) {
          comp = candidate;
          break;
        }
    }
    if (!comp) comp = go->AddComponent<T>();
    comp->Prepare(duration);
    return comp;
  }

  // Stops every tween where it stands and forgets its finish callbacks (the
  // game's restart, before everything is destroyed).
  static void ClearAll();
  // The tweens alive now.
  static const std::vector<UITweener*>& All();

  // Reads the settings every tween shares from a template: easeType, style,
  // animationCurve (null or [[time, value, inTangent, outTangent], ...]),
  // ignoreTimeScale, delay, duration, tweenGroup, onFinished.
  template <class Registration>
  static void RegisterSettings(Registration& registration);

 protected:
  // Applies the eased factor to the property.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  // Begin's last step: a tween without duration jumps to its end and stops.
  void EndAtOnceIfInstant(float newDuration);
  // Begin for tweens whose start is the property's current value.
  template <class T, class V>
  static T* BeginFromCurrent(Engine::GameObject* go, float newDuration, V to) {
    T* comp = Begin<T>(go, newDuration);
    comp->from = comp->value();
    comp->to = to;
    comp->EndAtOnceIfInstant(newDuration);
    return comp;
  }

  void Start() override { UpdateStep(); }
  void Update() override { UpdateStep(); }
  void OnDisable() override { mStarted = false; }

 private:
  void Prepare(float duration);
  void UpdateStep();
  void Finish();
  static std::optional<Engine::AnimationCurve> ReadCurve(const Engine::SettingSource& source);

  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;
  std::optional<EventDelegate::List> mTemp;
};

template <class Registration>
void UITweener::RegisterSettings(Registration& r) {
  using Source = Engine::SettingSource;
  r.template Setting<EaseType>("easeType", [](UITweener& t, EaseType v) { t.easeType = v; })
      .template Setting<Style>("style", [](UITweener& t, Style v) { t.style = v; })
      .template Setting<Source>("animationCurve", [](UITweener& t, const Source& s) { t.animationCurve = ReadCurve(s); })
      .template Setting<bool>("ignoreTimeScale", [](UITweener& t, bool v) { t.ignoreTimeScale = v; })
      .template Setting<float>("delay", [](UITweener& t, float v) { t.delay = v; })
      .template Setting<float>("duration", [](UITweener& t, float v) { t.duration = v; })
      .template Setting<int>("tweenGroup", [](UITweener& t, int v) { t.tweenGroup = v; })
      .template Setting<Source>("onFinished",
                                [](UITweener& t, const Source& s) { t.onFinished = EventDelegate::ReadList(s); });
}

}  // namespace OriUI
