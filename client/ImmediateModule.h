#pragma once
// A module whose Init calls back at once and whose Ready and Destroy have
// nothing to do; the modules built on it add their own work as they grow.
#include "client/BaseModule.h"

class ImmediateModule : public BaseModule {
 public:
  void Init(Action cb) override {
    if (cb) cb();
  }
  void Ready() override {}
  void Destroy() override {}
};
