#pragma once
// One product of the store, made from a pay order of the game-centre
// service: what it shows, what it gives and how it is bought through the
// host's payment.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/gamecenter/OriGamePayOrder.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

class IAPModule;

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class IAPProduct {
 public:
  using JArray = OriPlugin::Data::Json::JArray;
  using JObject = OriPlugin::Data::Json::JObject;
  using OriGamePayOrder = OriPlugin::OriGameCenter::OriGamePayOrder;
  // The bought goods, or an absent array on failure.
  using GoodsCallback = std::function<void(const JArray& goods)>;

  IAPProduct(IAPModule& module, const OriGamePayOrder& order);

  int32_t ID = 0;
  std::string Name;
  std::string Desc;
  std::string ImgName;
  bool FirsrPay = false;
  IAPProductType Type = IAPProductType::Consumable;
  JArray Goods;
  float CNPrice = 0;
  float USPrice = 0;
  int32_t OrderIndex = 0;
  std::string StoreID;
  bool IsAvailable = false;
  std::optional<OriGamePayOrder> PayOrder;
  JObject OtherInfo;

  // Buys one unit.
  void Consumable(GoodsCallback callback, bool isOnline) const;
  void Restore(GoodsCallback callback) const;
  // callback hears whether the host answered.
  void CheckSubscription(std::function<void(bool)> callback);
  std::string LocalPrice() const;

 private:
  IAPModule* module_;
};
