/*
 * Advances a factor between 0 and 1 and hands its eased value to the derived class's OnUpdate.
 * Start, Update and Play go through UpdateStep, which waits out the delay, moves mFactor by the
 * signed rate and calls Sample. A run that plays once ends in Finish, which executes the
 * onFinished entries while current points at the tween. Begin resets the run through Prepare
 * before a derived Begin sets its targets.
 */
#include "ui/tween/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "ui/tween/EaseManager.h"
#include "ui/tween/RealTime.h"

namespace OriUI {
namespace {

// A function-local static is built on first use, so it is ready for whichever tween is constructed
// first.
std::vector<UITweener*>& LiveTweens() {
  static std::vector<UITweener*> live;
  return live;
}

float Fraction(float v) { return v - std::floor(v); }

}  // namespace

UITweener* UITweener::current = nullptr;

UITweener::UITweener() { LiveTweens().push_back(this); }

UITweener::~UITweener() {
  auto& live = LiveTweens();
  live.erase(std::find(live.begin(), live.end(), this));
  if (current == this) current = nullptr;
}

const std::vector<UITweener*>& UITweener::All() { return LiveTweens(); }

Engine::AnimationCurve UITweener::DefaultCurve() { return Engine::AnimationCurve{{0, 0, 0, 1}, {1, 1, 1, 0}}; }

// Recomputed only when duration has changed, keeping the sign, so a change in mid-run does not
// turn the tween round. A duration of 0.5 gives 2, or -2 in reverse; zero or less gives 1000.
float UITweener::amountPerDelta() {
  if (mDuration != duration) {
    mDuration = duration;
    const float magnitude = std::fabs(duration > 0 ? 1.0f / duration : 1000.0f);
    mAmountPerDelta = mAmountPerDelta < 0 ? -magnitude : magnitude;
  }
  return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float factor) { mFactor = Engine::Mathf::Clamp01(factor); }

AnimationOrTween::Direction UITweener::direction() {
  return amountPerDelta() < 0 ? AnimationOrTween::Direction::Reverse : AnimationOrTween::Direction::Forward;
}

// Keeps mFactor, so a reversal sets out from where the tween stands. The step is taken at once
// rather than at the next Update.
void UITweener::Play(bool forward) {
  mAmountPerDelta = std::fabs(amountPerDelta());
  if (!forward) mAmountPerDelta = -mAmountPerDelta;
  SetEnabled(true);
  UpdateStep();
}

// At factor 0 there is nothing to reverse, so it goes forward.
void UITweener::Toggle() {
  mAmountPerDelta = mFactor > 0 ? -amountPerDelta() : std::fabs(amountPerDelta());
  SetEnabled(true);
}

// A reversed tween begins at 1. Clearing mStarted makes the delay count again.
void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  // Only the input is clamped; the easing equation may still return values outside 0..1.
  const float clamped = Engine::Mathf::Clamp01(factor);
  float value = EaseManager::EasingFromType(0, 1, clamped, easeType);
  if (animationCurve) value = animationCurve->Evaluate(value);
  OnUpdate(value, isFinished);
}

void UITweener::SetOnFinished(Callback callback) { EventDelegate::Set(&onFinished, std::move(callback)); }

void UITweener::SetOnFinished(std::shared_ptr<EventDelegate> del) { EventDelegate::Set(&onFinished, std::move(del)); }

void UITweener::AddOnFinished(Callback callback) { EventDelegate::Add(&onFinished, std::move(callback)); }

void UITweener::AddOnFinished(const std::shared_ptr<EventDelegate>& del) { EventDelegate::Add(&onFinished, del); }

void UITweener::RemoveOnFinished(const std::shared_ptr<EventDelegate>& del) {
  EventDelegate::Remove(&onFinished, del);
  if (mTemp) EventDelegate::Remove(&*mTemp, del);  // so that it is not added back
}

// A reused component keeps its easeType, delay, ignoreTimeScale and onFinished. duration must be
// set before amountPerDelta derives the rate from it.
void UITweener::Prepare(float newDuration) {
  mStarted = false;
  duration = newDuration;
  mFactor = 0;
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  animationCurve = DefaultCurve();
  SetEnabled(true);
  EndAtOnceIfInstant(newDuration);
}

// Calls Sample rather than Finish, so the finish callbacks do not run.
void UITweener::EndAtOnceIfInstant(float newDuration) {
  if (newDuration > 0) return;
  Sample(1, true);
  SetEnabled(false);
}

void UITweener::UpdateStep() {
  const float delta = ignoreTimeScale ? RealTime::deltaTime() : Engine::Time::DeltaTime();
  const float time = ignoreTimeScale ? RealTime::time() : Engine::Time::GameTime();
  if (!mStarted) {
    mStarted = true;
    mStartTime = time + delay;
  }
  if (time < mStartTime) return;
  mFactor += delta * amountPerDelta();
  if (style == Style::Loop) {
    // 1.25 wraps to 0.25.
    if (mFactor > 1) mFactor = Fraction(mFactor);
  } else if (style == Style::PingPong) {
    if (mFactor > 1) {
      // 1.25 turns back to 0.75, and the rate changes sign to match.
      mFactor = 1 - Fraction(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0) {
      mFactor = Fraction(-mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
  }
  // The bounds are strict: a factor of exactly 1 is sampled as unfinished, and the run ends on a
  // later step.
  if (!(style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0))) {
    Sample(mFactor, false);
    return;
  }
  mFactor = Engine::Mathf::Clamp01(mFactor);
  Sample(mFactor, true);
  // Switched off before Finish, so a callback that plays the tween again is not undone.
  if (duration == 0 || (mFactor == 1 && mAmountPerDelta > 0) || (mFactor == 0 && mAmountPerDelta < 0))
    SetEnabled(false);
  if (current) return;  // finished inside another tween's finish callbacks: not announced
  Finish();
}

void UITweener::Finish() {
  // Ends the run even when a callback throws, so later finishes are still
  // announced and the lasting entries are kept.
  struct EndOfRun {
    UITweener& tween;
    ~EndOfRun() {
      if (tween.mTemp) {
        for (const auto& entry : *tween.mTemp)
          if (entry) EventDelegate::Add(&tween.onFinished, entry, entry->oneShot);
        tween.mTemp.reset();
      }
      current = nullptr;
    }
  };
  current = this;
  EndOfRun end{*this};
  // The entries are moved aside, so callbacks can change onFinished without disturbing the list
  // being executed; EndOfRun merges the two.
  mTemp = std::move(onFinished);
  onFinished = {};
  EventDelegate::Execute(&*mTemp);
}

void UITweener::ClearAll() {
  current = nullptr;
  // Walks a copy, so a tween registered meanwhile does not invalidate the loop.
  for (UITweener* tween : std::vector<UITweener*>(LiveTweens())) {
    tween->onFinished.clear();
    if (tween->mTemp) tween->mTemp->clear();  // a finish list running now stops after its current entry
    tween->SetEnabled(false);
    tween->mStarted = false;
  }
}

// Null gives no curve, whereas an empty list gives a curve without keys.
std::optional<Engine::AnimationCurve> UITweener::ReadCurve(const Engine::SettingSource& source) {
  if (source.IsNull()) return std::nullopt;
  Engine::AnimationCurve curve;
  for (size_t i = 0; i < source.Count(); ++i) {
    const Engine::Vector4 key = source.At(i).ReadVector4();
    curve.AddKey({key.x, key.y, key.z, key.w});
  }
  return curve;
}

}  // namespace OriUI
