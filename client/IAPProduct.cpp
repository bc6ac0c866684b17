/*
 * Copies a pay order into the fields the store shows and runs buying, restoring and subscription
 * checks for it through the host. The module owns its products in a map that can be rebuilt while
 * a request is pending. The callbacks therefore capture copies, the module pointer and its life
 * token, not the product itself.
 */
#include "client/IAPProduct.h"

#include <utility>

#include "client/ClientConfig.h"
#include "client/IAPModule.h"
#include "core/services/LocalText.h"
#include "engine/Log.h"
#include <charconv>

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;

namespace {

// Gives the shortest text that reads back as the same float, whatever the locale: 6.0 becomes "6"
// and 0.99 stays "0.99". to_chars writes no terminator, so the end comes from result.ptr.
std::string PriceText(float price) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
  return std::string(buffer, result.ptr);
}

}  // namespace

IAPProduct::IAPProduct(IAPModule& module, const OriGamePayOrder& order)
    : ID(order.ID),
      Name(order.Info["name"].OptString()),
      Desc(order.Info["desc"].OptString()),
      ImgName(order.Info["img"].OptString()),
      FirsrPay(order.Info["firstPay"].OptBool(false)),
      Type(order.Info["type"].OptEnum(IAPProductType::Consumable)),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID),
      PayOrder(order),
      module_(&module) {
  OtherInfo.Add("productType", static_cast<int>(Type));
  OtherInfo.Add("desc", Desc);
  OtherInfo.Add("payType", module.Config().TypeName);
}

// Starts payment for one unit and reports goods according to the kind of order. A missing order or
// a null answer reports an absent array, which is distinct from an empty one. If the module is
// gone by the time of the answer, the callback is not called at all.
void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) const {
  if (!PayOrder) {
    if (callback) callback(nullptr);
    return;
  }
  IAPModule* module = module_;
  const std::weak_ptr<int> life = module->Life();
  const OriGamePayOrder order = *PayOrder;
  auto pay = [module, life](const JObject& data, std::function<void(const JObject&)> cb) {
    if (life.expired()) return;
    module->Native().Order(data, std::move(cb));
  };
  order.StartPay(1, OtherInfo, pay, [module, life, order, isOnline, callback](const JObject& answer) {
    if (life.expired() || !callback) return;
    if (!answer) return callback(nullptr);
    // An offline order has no results to fetch, so its own payload is the goods.
    if (order.isOffine) return callback(order.Payload);
    // An online purchase reports an empty array: the payment went through, but no goods are listed
    // here.
    if (isOnline) return callback(JArray());
    OriGamePayOrder::GetPayResult([module, life, callback](const JArray& results) {
      if (life.expired()) return;
      if (!results) return callback(nullptr);
      // The products are rebuilt before the callback runs, so it sees the new list; the product
      // that started the purchase may no longer exist.
      module->UpdateProducts([callback, results] { callback(results); });
    });
  });
}

// Consumables cannot be restored and report failure at once. Otherwise any non-null host answer
// yields the goods copied before the request.
void IAPProduct::Restore(GoodsCallback callback) const {
  if (Type == IAPProductType::Consumable) Engine::Log::Info("This Product is Consumable, can not restore!");
  if (!PayOrder || Type == IAPProductType::Consumable) {
    if (callback) callback(nullptr);
    return;
  }
  const JArray goods = Goods;
  module_->Native().Restore(PayOrder->ToJson(), [callback, goods](const JObject& answer) {
    if (callback) callback(answer ? goods : JArray(nullptr));
  });
}

// A true result means only that the host answered; whether the subscription is active is stored in
// IsAvailable. A null answer leaves IsAvailable as it was.
void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
  if (!PayOrder || Type != IAPProductType::Subscription) {
    if (callback) callback(false);
    return;
  }
  // The products may be rebuilt before the host answers; the answer finds this one by id.
  IAPModule* module = module_;
  const std::weak_ptr<int> life = module->Life();
  const int32_t id = ID;
  module->Native().CheckSubscription(PayOrder->ToJson(), [module, life, id, callback](const JObject& answer) {
    if (life.expired()) return;
    if (answer) {
      if (auto it = module->Products.find(id); it != module->Products.end())
        it->second.IsAvailable = answer["IsAvailable"].OptBool(false);
    }
    if (callback) callback(static_cast<bool>(answer));
  });
}

// A price the host has reported for this store id wins. Otherwise the order's own price is used,
// so a CNPrice of 6 shows as ￥6 in Chinese.
std::string IAPProduct::LocalPrice() const {
  const JObject prices = module_->Config().Item("IAPPrice").OptObject(nullptr);
  if (prices && prices[StoreID].IsValid()) return prices[StoreID].OptString();
  return LocalText::IsChinese() ? "￥" + PriceText(CNPrice) : "$" + PriceText(USPrice);
}
