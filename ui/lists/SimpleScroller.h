#pragma once
// The data-bound list behind every data list of the game: a recycling grid
// of cells made from one cell template, where every cell view component of
// a shown cell is told to fill itself from its item of Data.
#include <any>
#include <memory>
#include <vector>

#include "engine/ui/GridAdapter.h"

using SimpleDataList = std::vector<std::any>;

class SimpleScroller : public Engine::GridAdapter {
 public:
  bool AUTO_ITEM_SIZE = true;  // size the cells from the template's rectangle and scale

  // The bound items; setting them alone does not refresh the view.
  const std::shared_ptr<const SimpleDataList>& Data() const { return data_; }
  void SetData(std::shared_ptr<const SimpleDataList> data) { data_ = std::move(data); }

  // Binds the items and rebuilds the view for them from the start.
  void SetDatas(std::shared_ptr<const SimpleDataList> datas);
  // Shows no cells; Data stays bound.
  void ClearActive();

  // Makes the type known to templates ("SimpleScroller").
  static void Register();

 protected:
  // The view is set up once, when the scroller is created.
  void Awake() override;
  std::unique_ptr<Engine::CellViewsHolder> CreateViewsHolder() override;
  Engine::Vector2 PrototypeCellSize(Engine::GameObject& prototype) override;
  void UpdateCellViewsHolder(Engine::CellViewsHolder& holder) override;

 private:
  Engine::RectTransform* MakeChildRect(const char* name, Engine::Transform* parent) const;

  std::shared_ptr<const SimpleDataList> data_;
};
