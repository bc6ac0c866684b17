#pragma once
// A recycling scroll view for long lists laid out as a grid: only the cells
// inside the viewport exist; a cell leaving the view is recycled for the next
// one entering it, and the update hook fills it with its item. Lists scroll
// vertically (rows of `columns` cells from the top) or horizontally
// (columns of cells from the left).
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

class LayoutElement;

// One cell: its root, the item it shows, and the views collected from it.
class CellViewsHolder {
 public:
  virtual ~CellViewsHolder() = default;

  Ref<RectTransform> root;
  int ItemIndex = -1;
  Ref<GameObject> views;
  Ref<LayoutElement> cellLayoutElement;

  // By default the views are the root's child "Views" and the layout
  // element is theirs.
  virtual void CollectViews();
};

struct GridParams {
  std::shared_ptr<const Template> cellTemplate;
  int cellsPerGroup = 1;  // cells across the scrolling direction
  Vector2 cellSize;       // zero: the template's preferred size
  Vector2 spacing;
  Vector2 padding;  // before the first cell, on both axes
};

class GridAdapter : public ScrollRect {
 public:
  GridParams Parameters;

  // Sets the view up: the cell prototype, its size, the content's layout.
  void Init();
  bool IsInitialized() const { return initialized_; }

  // Forgets every cell's item and shows count items from the start.
  void ResetItems(int count, bool contentPanEndEdgeStationary = false, bool keepVelocity = false);
  int GetItemsCount() const { return count_; }
  // The cells that exist now, in item order.
  const std::vector<std::unique_ptr<CellViewsHolder>>& VisibleItems() const { return visible_; }
  // Brings the cells in line with the content's position now.
  void Refresh();

  // Glides so that the item's start lies at the given fraction of the
  // viewport; a glide already running is kept unless override is set.
  // Returns whether the glide starts.
  bool SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart = 0,
                      bool overrideCurrentScrollingAnimation = false);
  bool IsAnimating() const { return animating_; }
  // Ends inertia and any glide.
  void CancelAnimations();

  Vector2 CellSize() const { return cellSize_; }
  GameObject* Prototype() const { return prototype_.Get(); }

 protected:
  virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder();
  // The cell size taken from the (inactive) prototype when the parameters
  // give none: its rectangle's size by default.
  virtual Vector2 PrototypeCellSize(GameObject& prototype);
  // The update hook: fill a shown or recycled cell with its item.
  virtual void UpdateCellViewsHolder(CellViewsHolder&) {}
  void Update() override;
  void LateUpdate() override;

 private:
  float Stride() const;        // cell plus spacing along the scrolling direction
  float ScrolledBy() const;    // how far the content has moved from its start
  float ViewLength() const;
  float ContentLength() const;
  void SetScrolled(float distance);
  void Place(CellViewsHolder& holder) const;
  CellViewsHolder& Take();

  bool initialized_ = false;
  int count_ = 0;
  Vector2 cellSize_;
  Ref<GameObject> prototype_;
  std::vector<std::unique_ptr<CellViewsHolder>> visible_;
  std::vector<std::unique_ptr<CellViewsHolder>> recycled_;
  bool animating_ = false;
  float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
};

}  // namespace Engine
