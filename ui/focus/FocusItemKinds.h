#pragma once
// Focus items that change how the focus reaches them or what they do.
#include <string>
#include <vector>

#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/focus/FocusItem.h"

namespace Engine {
class InputField;
}

namespace OriPlugin::Focus {

using FocusItemRefs = std::vector<Engine::Ref<FocusItem>>;

// A plain focus item that marks a guide's control.
class FocusGuideItem : public FocusItem {};

// Keeps a text field's text while the focus passes over it: arrow keys on
// a remote must not edit it. The copy lives only while the field is focused.
class FocusInputItem : public FocusItem {
 public:
  Engine::Ref<Engine::InputField> inputItem;
  bool isFoucsed = false;

  void OnFocused() override;
  void OnLostFocuse() override;
  // The remembered text; empty while not focused.
  const std::string& StrInput() const { return strInput; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ForgetText();

  std::string strInput;
};

// A list of candidate neighbours per direction, the first active one wins.
class FocusItemMulti : public FocusItem {
 public:
  FocusItemRefs Lefts, Rights, Ups, Downs;

 protected:
  FocusItem* Listed(FocusDirType dir) override;
};

// Per direction, items that the search never reaches.
class FocusItemWithExcept : public FocusItem {
 public:
  FocusItemRefs LeftExcept, RightExcept, UpExcept, DownExcept;

 protected:
  bool ReleasesOnNeighbour() const override { return false; }
  FocusItemList Reachable(FocusDirType dir, const FocusItemList& list) const override;
};

// Holding OK clicks after needWaitforSec and then perSec times a second
// (game time) until OK is released or the focus moves away.
class FocusItemPress : public FocusItem {
 public:
  float needWaitforSec = 0.3f;
  int perSec = 15;
  bool isDown = false;
  bool isInvoking = false;
  bool isLoseFocus = false;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnLostFocuse() override;

 private:
  void OnDown();  // the repeat step

  Engine::TaskHandle repeat_;
};

// The per-direction list of a kind.
const FocusItemRefs& ByDirection(FocusDirType dir, const FocusItemRefs& left, const FocusItemRefs& right,
                                 const FocusItemRefs& up, const FocusItemRefs& down);

}  // namespace OriPlugin::Focus
