#pragma once
// A SimpleScroller built in code as a screen template would set it up: a
// vertical list of one column in a view of the given size, created inactive
// so that its settings are in place when it wakes.
#include <any>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/lists/SimpleScroller.h"

namespace ListScene {

inline SimpleScroller* MakeScroller(const std::shared_ptr<Engine::Template>& cell, Engine::Vector2 view = {300, 200},
                                    Engine::Transform* parent = nullptr) {
  Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("List");
  object->SetActive(false);
  auto* rect = static_cast<Engine::RectTransform*>(object->transform());
  if (parent) rect->SetParent(parent, false);
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(view);
  auto* scroller = object->AddComponent<SimpleScroller>();
  scroller->horizontal = false;
  scroller->inertia = false;
  scroller->Parameters.cellTemplate = cell;
  object->SetActive(true);
  return scroller;
}

// The numbers from..from + count - 1 as data items.
inline std::shared_ptr<SimpleDataList> Numbers(int count, int from = 0) {
  auto list = std::make_shared<SimpleDataList>();
  list->reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) list->emplace_back(from + i);
  return list;
}

// How far the list has scrolled from its start.
inline float Scrolled(const SimpleScroller& scroller) { return scroller.content->AnchoredPosition().y; }

}  // namespace ListScene
