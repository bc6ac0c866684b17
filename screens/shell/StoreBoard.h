#pragma once
// The TV's store: a page of its own with the coin products and the coins.
#include "engine/Object.h"
#include "ui/stack/SingleUiBehaviour.h"

class SimpleScroller;
namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Shell {

class StoreBoard : public OriUI::SingleUiBehaviour<StoreBoard> {
 public:
  Engine::Ref<SimpleScroller> Scroller;
  Engine::Ref<Engine::Text> txtCoins;
  Engine::Ref<Engine::Button> BtnClose;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  // The coin label changes only here.
  void Refresh();
};

}  // namespace Shell
