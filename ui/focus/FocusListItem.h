#pragma once
// A focus item in a cell of a recycling list: when focused it asks the list
// to glide its item to the middle of the view.
#include "engine/Object.h"
#include "ui/focus/FocusItem.h"
#include "ui/lists/ISimpleCellView.h"

class SimpleScroller;

class FocusListItem : public OriPlugin::Focus::FocusItem, public ISimpleCellView {
 public:
  int index = 0;  // the item index of the cell it sits in
  Engine::Ref<SimpleScroller> scroller;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& data) override;
  // Scrolls the list instead of the plain focus reaction.
  void OnFocused() override;

 protected:
  void Start() override;

 private:
  void ScrollToIndex();
};
