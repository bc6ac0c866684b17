#pragma once
// A list cell whose views are the cell's root itself, with the root's
// layout element as the cell's.
#include "engine/ui/GridAdapter.h"

class SimpleViewHolder : public Engine::CellViewsHolder {
 public:
  void CollectViews() override;
};
