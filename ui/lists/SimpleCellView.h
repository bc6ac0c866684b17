#pragma once
// The base of the list cell classes: each overrides UpdateCell to show its
// data item.
#include "engine/Component.h"
#include "ui/lists/ISimpleCellView.h"

class SimpleCellView : public Engine::Component, public ISimpleCellView {
 public:
  void UpdateCell(Engine::CellViewsHolder&, const std::any&) override {}
};
