#pragma once
// One row of the store's list: a coin product with its price, or the free
// video row for any other datum. A tap buys the product or plays the video.
#include <functional>
#include <optional>

#include "client/IAPProduct.h"
#include "engine/Object.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Shell {

class StoreItem : public SimpleCellView {
 public:
  Engine::Ref<Engine::GameObject> goFirstCharge, goPlay;
  Engine::Ref<Engine::Text> txtGoodName, txtDaily, txtMoney;
  Engine::Ref<Engine::Image> imgGood;
  Engine::Ref<Engine::Button> btnBuy;

  // A copy: the purchase module rebuilds its products after every purchase.
  std::optional<IAPProduct> data;
  int buyNum = 0;
  bool isPay = false;

  // Opens the account centre's real-name binding; set by the account dialog.
  static inline std::function<void()> OpenRealNameBinding;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& datum) override;
  void DoClick();
  void StartPay();

  // The price text of a product in the current language.
  static std::string PriceText(const IAPProduct& product);

 protected:
  void Awake() override;

 private:
  void ShowProduct(const IAPProduct& product);
  void ShowFreeVideo();
  void ShowPicture(const std::string& name);
  static void GrantPaid(int coins);
};

}  // namespace Shell
