#pragma once
// One purchasable order of the game-centre service, and the three service
// calls around it: the order list, starting a payment (handed to the host's
// payment through a function the caller supplies) and the finished
// payments' goods.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/json/IToJson.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

namespace OriPlugin::OriGameCenter {

class OriGamePayOrder : public Data::Json::IToJson {
 public:
  using NativePayFunc =
      std::function<void(const Data::Json::JObject& data, std::function<void(const Data::Json::JObject&)> cb)>;
  using ListCallback = std::function<void(const std::vector<OriGamePayOrder>&)>;
  // An absent JObject when the payment could not start.
  using PayCallback = std::function<void(const Data::Json::JObject&)>;
  // An absent JArray when there is no result.
  using ResultCallback = std::function<void(const Data::Json::JArray&)>;

  // A pay result asking for more copies than this is malformed: no real
  // order delivers so many, and it would flood the goods list.
  static constexpr int64_t kMaxResultCount = 10'000;

  // Strict members raise JInvalidTypeException.
  explicit OriGamePayOrder(const Data::Json::JObject& order);

  int32_t ID = 0;
  std::string Name;
  Data::Json::JArray Payload;
  Data::Json::JObject Info;
  float UsPrice = 0;
  float CnPrice = 0;
  std::string StoreID;
  int32_t OrderIndex = 0;
  bool isOffine = false;

  Data::Json::JObject ToJson() const override;

  // From the service when offineIAP is empty, else from that catalogue at
  // once (a malformed catalogue element raises to the caller).
  static void GetOrderList(ListCallback cb, const std::string& offineIAP);
  void StartPay(int32_t count, const Data::Json::JObject& otherInfo, NativePayFunc nativePayFunc, PayCallback cb) const;
  static void GetPayResult(ResultCallback cb);

 private:
  // The pay data; with the service's created order (online) or none (offline).
  Data::Json::JObject PayData(int32_t count, const Data::Json::JObject& otherInfo,
                              const Data::Json::JObject& service) const;
};

}  // namespace OriPlugin::OriGameCenter
