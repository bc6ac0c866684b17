#pragma once
// Controls the player acts on: the shared interactable state, the button,
// the toggle and its group, and the slider.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;

class Selectable : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag, and no canvas group above it forbids interaction.
  bool IsInteractable() const;

  Ref<Graphic> targetGraphic;

 private:
  bool interactable_ = true;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // A click from code: the same tests as a pointer click.
  void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Set(bool isOn, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff none may be.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Selectable {
 public:
  UIEvent<float> onValueChanged;

  float MinValue() const { return min_; }
  void SetMinValue(float value);
  float MaxValue() const { return max_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  // Kept within min and max (either order), rounded with whole numbers.
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace Engine
