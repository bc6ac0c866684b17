/*
 * Feeds a list of std::any items to a recycling grid. Awake makes sure a viewport and content
 * exist before the grid is set up, SetDatas swaps the items and resets the item count, and
 * UpdateCellViewsHolder passes a cell's item to the view components inside it. Register exposes
 * the settings by name.
 */
#include "ui/lists/SimpleScroller.h"

#include <string>

#include "engine/ComponentFactory.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/lists/ISimpleCellView.h"
#include "ui/lists/SimpleViewHolder.h"

Engine::RectTransform* SimpleScroller::MakeChildRect(const char* name, Engine::Transform* parent) const {
  // Created with a RectTransform as its transform, which the static_cast below relies on.
  auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
  auto* rect = static_cast<Engine::RectTransform*>(object->transform());
  rect->SetParent(parent, false);
  return rect;
}

void SimpleScroller::Awake() {
  // The viewport comes first because a new content is parented to it, and both must exist before
  // Init. Those set beforehand are kept.
  if (!viewport) {
    viewport = MakeChildRect("ViewPort", transform());
    viewport->StretchOverParent();
  }
  if (!content) content = MakeChildRect("Content", viewport.Get());
  Init();
}

// In automatic mode the scaled size is both returned and stored in the layout element: 200 by 100
// at scale 0.5 gives 100 by 50. Otherwise the base size is returned and the preferred sizes stay
// as they are.
Engine::Vector2 SimpleScroller::PrototypeCellSize(Engine::GameObject& prototype) {
  auto* layout = prototype.GetComponent<Engine::LayoutElement>();
  if (!layout) layout = prototype.AddComponent<Engine::LayoutElement>();
  const Engine::Vector2 size = GridAdapter::PrototypeCellSize(prototype);
  if (!AUTO_ITEM_SIZE) return size;
  const Engine::Vector3 scale = prototype.transform()->LocalScale();
  layout->preferredWidth = size.x * scale.x;
  layout->preferredHeight = size.y * scale.y;
  return {layout->preferredWidth, layout->preferredHeight};
}

std::unique_ptr<Engine::CellViewsHolder> SimpleScroller::CreateViewsHolder() {
  return std::make_unique<SimpleViewHolder>();
}

void SimpleScroller::UpdateCellViewsHolder(Engine::CellViewsHolder& holder) {
  if (!holder.root) return;
  const int index = holder.ItemIndex;
  // SetData can bind a shorter list without resetting the item count, so an index may lie past the
  // end: index 3 with three items is logged and the cell keeps its content.
  if (!data_ || index < 0 || static_cast<size_t>(index) >= data_->size()) {
    Engine::Log::Error("SimpleScroller: no data for item " + std::to_string(index));
    return;
  }
  const std::any& item = (*data_)[static_cast<size_t>(index)];
  // Held as references because one UpdateCell may destroy another view of the cell; that one then
  // reads as null, fails the cast and is skipped.
  for (Engine::Ref<ISimpleCellView> view : Engine::ExecuteEvents::ToRefs(
           holder.root->gameObject()->GetComponentsInChildren<ISimpleCellView>())) {
    // ISimpleCellView is not a Component, so a cross-cast is needed to ask whether the view is
    // active. Inactive or disabled views are not filled.
    auto* component = dynamic_cast<Engine::Component*>(view.Get());
    if (component && component->IsActiveAndEnabled()) view->UpdateCell(holder, item);
  }
}

void SimpleScroller::SetDatas(std::shared_ptr<const SimpleDataList> datas) {
  // Emptied while the old items are still bound, so the old cells are gone before the data
  // changes, even if the new count is the same. Null data leaves the list empty.
  ResetItems(0);
  data_ = std::move(datas);
  ResetItems(data_ ? static_cast<int>(data_->size()) : 0);
}

void SimpleScroller::ClearActive() { ResetItems(0); }

namespace {

// A setting of the scroll view's own fields.
template <class V>
auto ViewField(V Engine::ScrollRect::*field) {
  // A lambda gives Setting no member type to deduce, hence the explicit types in Register.
  return [field](SimpleScroller& s, V value) { s.*field = std::move(value); };
}

}  // namespace

void SimpleScroller::Register() {
  using Engine::Vector2;
  using RectRef = Engine::Ref<Engine::RectTransform>;
  // Templates refer to these strings, so renaming one breaks the templates that set it.
  Engine::ComponentFactory::Register<SimpleScroller>("SimpleScroller")
      .Setting<RectRef>("content", ViewField(&Engine::ScrollRect::content))
      .Setting<RectRef>("viewport", ViewField(&Engine::ScrollRect::viewport))
      .Setting<bool>("horizontal", ViewField(&Engine::ScrollRect::horizontal))
      .Setting<bool>("vertical", ViewField(&Engine::ScrollRect::vertical))
      .Setting<bool>("inertia", ViewField(&Engine::ScrollRect::inertia))
      .Setting<float>("decelerationRate", ViewField(&Engine::ScrollRect::decelerationRate))
      .Setting("AUTO_ITEM_SIZE", &SimpleScroller::AUTO_ITEM_SIZE)
      .Setting<std::shared_ptr<Engine::Template>>(
          "cellTemplate", [](SimpleScroller& s, std::shared_ptr<Engine::Template> t) { s.Parameters.cellTemplate = t; })
      .Setting<int>("cellsPerGroup", [](SimpleScroller& s, int n) { s.Parameters.cellsPerGroup = n; })
      .Setting<Vector2>("cellSize", [](SimpleScroller& s, Vector2 v) { s.Parameters.cellSize = v; })
      .Setting<Vector2>("spacing", [](SimpleScroller& s, Vector2 v) { s.Parameters.spacing = v; })
      .Setting<Vector2>("padding", [](SimpleScroller& s, Vector2 v) { s.Parameters.padding = v; });
}
