/*
 * Holds the state rules behind buttons, toggles and sliders. Pointer clicks and calls from code
 * end in the same private setters or Press, which change state first and then raise the event.
 * Toggles and their group refer to each other, and SetGroup keeps both sides in step.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(*transform()); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Toggle::SetIsOn(bool isOn) { Set(isOn, true); }
void Toggle::SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

void Toggle::Set(bool isOn, bool notify) {
  ToggleGroup* group = group_.Get();
  // The last toggle on in a group that must keep one stays on.
  if (!isOn && isOn_ && group && !group->allowSwitchOff && group->ActiveToggles().size() == 1) return;
  if (isOn == isOn_) return;
  isOn_ = isOn;
  // The toggle is already marked on, so the group can skip it while turning the others off; their
  // events come before this toggle's own.
  if (isOn && group) group->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving first means that setting the same group again does not list the toggle twice.
  if (ToggleGroup* old = group_.Get()) std::erase(old->toggles_, Ref<Toggle>(this));
  group_ = group;
  if (!group) return;
  group->toggles_.emplace_back(this);
  // Joining while on wins over the toggle that was on before, without any event.
  if (isOn_) group->NotifyToggleOn(*this, false);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* other : ActiveToggles())
    if (other != &toggle) {
      other->isOn_ = false;
      if (notify) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// Active means switched on here; a disabled component still counts.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->IsOn()) on.push_back(t.Get());
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : ActiveToggles()) {
    // Written directly because Set would refuse to turn off the last toggle of a group without
    // allowSwitchOff.
    t->isOn_ = false;
    if (notify) t->onValueChanged.Invoke(false);
  }
}

float Slider::ClampValue(float value) const {
  float v = Mathf::Clamp(value, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
  const float v = ClampValue(value);
  // Compared after clamping, so pushing a slider beyond the end it already rests on raises no
  // event.
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

void Slider::SetMinValue(float value) {
  min_ = value;
  // Fits the current value to the new bound: a value of 0 moves to 2 when the minimum becomes 2,
  // and listeners hear of it.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::NormalizedValue() const { return min_ == max_ ? 0 : Mathf::InverseLerp(min_, max_, value_); }

// Rounding still applies: from 0 to 10 in whole numbers, 0.26 becomes 2.6 and is stored as 3.
void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(min_, max_, normalized)); }

}  // namespace Engine
