/*
 * Points a cell's views and layout element at its root object, or at null without a root.
 */
#include "ui/lists/SimpleViewHolder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SimpleViewHolder::CollectViews() {
  Engine::GameObject* cell = root ? root->gameObject() : nullptr;
  views = cell;
  cellLayoutElement = cell ? cell->GetComponent<Engine::LayoutElement>() : nullptr;
}
