/*
 * Moves the highlight toward the item given to SetData, reading the item's position anew on each
 * update so that it also follows an item that moves. With no live item it stays where it is.
 */
#include "ui/focus/FocusFinger.h"

#include <algorithm>

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kGlideRate = 15;  // fraction of the way per second of real time
}

void FocusFinger::SetData(OriPlugin::Focus::FocusItem* item) {
  if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
  _item = item;
}

void FocusFinger::SetPositionDir(Engine::Vector2 position) {
  transform()->SetPosition({position.x, position.y, transform()->Position().z});
}

void FocusFinger::Update() {
  OriPlugin::Focus::FocusItem* item = _item.Get();
  if (!item) return;
  const Engine::Vector3 target = item->GetFocusPos(false);
  const Engine::Vector3 at = transform()->Position();
  if (!item->UseLerpEffect) {
    transform()->SetPosition({target.x, target.y, at.z});
    // The jump is spent after one update; later moves glide again.
    item->UseLerpEffect = true;
    return;
  }
  // At 60 frames a second a step covers 15 / 60 = 0.25 of the remaining way, so the glide slows as
  // it nears; the cap keeps a frame longer than 1/15 s from overshooting.
  const float t = std::min(1.0f, kGlideRate * Engine::Time::UnscaledDeltaTime());
  const Engine::Vector2 glided = Engine::Vector2::Lerp({at.x, at.y}, {target.x, target.y}, t);
  transform()->SetPosition({glided.x, glided.y, 0});
}

void FocusFinger::Register() {
  Engine::ComponentFactory::Register<FocusFinger>("FocusFinger").Setting("traContent", &FocusFinger::traContent);
}
