#pragma once
// A screen that publishes its open instance from show until close.
#include "ui/stack/UIBehaviour.h"

namespace OriUI {

template <typename T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  // Open, not visible: stays set while paused or covered. None once destroyed.
  static T* Ins() { return ins_; }

  void OnUIShow(const UIArgs& args) override {
    ins_ = static_cast<T*>(this);
    published_ = this;
    UIBehaviour::OnUIShow(args);
  }

  void OnUIClose() override {
    UIBehaviour::OnUIClose();
    ClearIfMine();
  }

  // Torn down without being closed (a restart destroys every object).
  ~SingleUiBehaviour() override { ClearIfMine(); }

 private:
  // Compared as the base, which stays valid while the base is torn down.
  void ClearIfMine() {
    if (published_ != this) return;
    published_ = nullptr;
    ins_ = nullptr;
  }

  static inline T* ins_ = nullptr;
  static inline const SingleUiBehaviour* published_ = nullptr;
};

}  // namespace OriUI
