#pragma once
// A screen that publishes its open instance from show until close.
#include "ui/stack/PublishedInstance.h"
#include "ui/stack/UIBehaviour.h"

namespace OriUI {

template <typename T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  // Open, not visible: stays set while paused or covered. None once destroyed.
  static T* Ins() { return Published::Get(); }

  void OnUIShow(const UIArgs& args) override {
    Published::Publish(this);
    UIBehaviour::OnUIShow(args);
  }

  void OnUIClose() override {
    UIBehaviour::OnUIClose();
    Published::ClearIfMine(this);
  }

  // Torn down without being closed (a restart destroys every object).
  ~SingleUiBehaviour() override { Published::ClearIfMine(this); }

 private:
  using Published = PublishedInstance<T, SingleUiBehaviour>;
};

}  // namespace OriUI
