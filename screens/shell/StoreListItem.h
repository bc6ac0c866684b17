#pragma once
// A cell of one raw pay order of the game-centre service: name, bamboo,
// first-purchase flag and yuan price. No list of the game shows it yet.
#include <optional>

#include "engine/Object.h"
#include "framework/gamecenter/OriGamePayOrder.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Shell {

class StoreListItem : public SimpleCellView {
 public:
  Engine::Ref<Engine::Text> goodsName, goodsDes, goodsMoney, flagText;
  Engine::Ref<Engine::Image> goodsSprite;
  Engine::Ref<Engine::GameObject> firstPayObj, firstPayFlag;
  Engine::Ref<Engine::Button> btnBuy;
  float rmbPay = 0;
  int bamboo = 0;
  std::optional<OriPlugin::OriGameCenter::OriGamePayOrder> payOrder;

  // A missing name, bamboo or picture shows empty, 0 and no picture.
  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& datum) override;
  void DoClick();
  void StartPay() {}

 protected:
  void Awake() override;
};

}  // namespace Shell
