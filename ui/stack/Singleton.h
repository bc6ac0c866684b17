#pragma once
// An object singleton: published when created, cleared when destroyed while
// still published. Nothing is created on demand.
#include "engine/Component.h"

template <typename T>
class Singleton : public Engine::Component {
 public:
  static T* Ins() { return ins_; }

  ~Singleton() override { ClearIfMine(); }

 protected:
  // A derived class with its own creation step calls this one first.
  void Awake() override {
    ins_ = static_cast<T*>(this);
    published_ = this;
  }
  void OnDestroy() override { ClearIfMine(); }

 private:
  // Compared as the base, which stays valid while the base is torn down.
  void ClearIfMine() {
    if (published_ != this) return;
    published_ = nullptr;
    ins_ = nullptr;
  }

  static inline T* ins_ = nullptr;
  static inline const Singleton* published_ = nullptr;
};
