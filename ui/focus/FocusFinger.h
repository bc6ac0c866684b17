#pragma once
// The highlight that follows the focused item: it glides there on unscaled
// time after an arrow move and jumps when the item was chosen by a re-pick.
#include "engine/Object.h"
#include "engine/Vector.h"
#include "ui/focus/FocusItem.h"
#include "ui/stack/Singleton.h"

namespace Engine {
class RectTransform;
}

class FocusFinger : public Singleton<FocusFinger> {
 public:
  Engine::Ref<Engine::RectTransform> traContent;  // the highlight's graphic

  // Follows item from now on.
  void SetData(OriPlugin::Focus::FocusItem* item);
  // Places the highlight there at once.
  void SetPositionDir(Engine::Vector2 position);
  OriPlugin::Focus::FocusItem* Item() const { return _item.Get(); }

  static void Register();  // "FocusFinger"

 protected:
  void Update() override;

 private:
  Engine::Ref<OriPlugin::Focus::FocusItem> _item;
};
