#pragma once
// A component of a list cell that fills itself from one data item.
#include <any>

namespace Engine {
class CellViewsHolder;
}

class ISimpleCellView {
 public:
  virtual ~ISimpleCellView() = default;
  // holder carries the cell's root and its item index; data is the item.
  virtual void UpdateCell(Engine::CellViewsHolder& holder, const std::any& data) = 0;
};
