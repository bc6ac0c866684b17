#include "framework/gamecenter/OriGamePayOrder.h"

#include <optional>

#include "engine/Log.h"
#include "framework/gamecenter/OriGameCenter.h"

namespace OriPlugin::OriGameCenter {
namespace {

using namespace Data::Json;

std::string AppValue(std::string (OriGameConfig::*getter)() const) {
  const auto config = OriGameCenter::AppConfig();
  return config ? ((*config).*getter)() : std::string();
}

// {"appId", "pkgType", "udid", "uid"}: what every order call carries.
JObject AccountParam() {
  JObject param;
  param.Add("appId", AppValue(&OriGameConfig::AppID));
  param.Add("pkgType", AppValue(&OriGameConfig::PkgType));
  param.Add("udid", AppValue(&OriGameConfig::UDID));
  param.Add("uid", OriGameCenter::CurUid());
  return param;
}

bool Succeeded(const std::string& netErr, const std::string& err) { return netErr.empty() && err.empty(); }

// A reply that fails its strict reading is logged and read as none, and the
// caller is still answered with the failure value, so a screen waiting on
// it (a busy indicator) never hangs.
template <class Read>
auto TryRead(const char* action, Read&& read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("[OriGameCenter] malformed ") + action + " reply: " + e.what());
    return std::nullopt;
  }
}

// The service's number as it sent it; anything else raises.
JToken StrictNumber(const JObject& object, const char* key) {
  const JToken number = object[key];
  number.AsDouble();
  return number;
}

std::vector<OriGamePayOrder> ReadOrders(const JToken& list, bool offline) {
  std::vector<OriGamePayOrder> orders;
  if (!list.IsArray()) return orders;
  for (const JToken& element : list.AsArray()) {
    orders.emplace_back(element.AsObject());
    orders.back().isOffine = offline;
  }
  return orders;
}

JArray ReadGoods(const JArray& results) {
  JArray goods;
  for (const JToken& element : results) {
    const JObject result = element.AsObject();
    const JArray payload = result["payload"].AsArray();
    const int64_t count = result["count"].AsLong();
    if (count > OriGamePayOrder::kMaxResultCount)
      throw JsonError("pay result count " + std::to_string(count) + " is out of range");
    for (int64_t i = 0; i < count; ++i)
      for (const JToken& item : payload) goods.Add(item);
  }
  return goods;
}

}  // namespace

OriGamePayOrder::OriGamePayOrder(const JObject& order)
    : ID(order["id"].AsInt()),
      Name(order["name"].AsString()),
      Payload(order["payload"].AsArray()),
      Info(order["info"].AsObject()),
      UsPrice(order["usPrice"].AsFloat()),
      CnPrice(order["cnPrice"].AsFloat()),
      StoreID(order["googlePlayID"].OptString()),
      OrderIndex(order["order"].AsInt()) {}

JObject OriGamePayOrder::ToJson() const {
  JObject json;
  json.Add("id", ID);
  json.Add("name", Name);
  json.Add("storeID", StoreID);
  json.Add("uid", OriGameCenter::CurUid());
  json.Add("usPrice", UsPrice);
  json.Add("cnPrice", CnPrice);
  return json;
}

void OriGamePayOrder::GetOrderList(ListCallback cb, const std::string& offineIAP) {
  if (!offineIAP.empty()) {
    cb(ReadOrders(JToken::OptParse(offineIAP, JToken()), true));
    return;
  }
  OriGameCenter::RequestAPI("Order.GetList", AccountParam(),
                            [cb = std::move(cb)](const std::string& netErr, const std::string& err, const JToken& ret) {
                              if (!Succeeded(netErr, err)) return cb({});
                              cb(TryRead("Order.GetList", [&] { return ReadOrders(ret, false); }).value_or(
                                  std::vector<OriGamePayOrder>()));
                            });
}

JObject OriGamePayOrder::PayData(int32_t count, const JObject& otherInfo, const JObject& service) const {
  JObject data;
  data.Add("id", ID);
  data.Add("name", Name);
  data.Add("storeID", StoreID);
  data.Add("uid", OriGameCenter::CurUid());
  if (service) {
    data.Add("usPrice", StrictNumber(service, "usPrice"));
    data.Add("cnPrice", StrictNumber(service, "cnPrice"));
    data.Add("orderId", service["orderId"].AsString());
  } else {
    data.Add("usPrice", UsPrice);
    data.Add("cnPrice", CnPrice);
  }
  data.Add("count", count);
  data.Add("desc", otherInfo["desc"].OptString());
  data.Add("type", otherInfo["productType"].OptInt(0));
  if (service) {
    const JToken ext = service["ext"];
    data.Add("ext", ext.IsObject() ? ext : JToken(JObject()));
  }
  return data;
}

void OriGamePayOrder::StartPay(int32_t count, const JObject& otherInfo, NativePayFunc nativePayFunc,
                               PayCallback cb) const {
  if (isOffine) {
    nativePayFunc(PayData(count, otherInfo, JObject(nullptr)), std::move(cb));
    return;
  }
  JObject param = AccountParam();
  param.Add("id", ID);
  param.Add("count", count);
  param.Add("payType", otherInfo["payType"].OptString());
  OriGameCenter::RequestAPI(
      "Order.CreateOrder", param,
      [order = *this, count, otherInfo, nativePayFunc = std::move(nativePayFunc), cb = std::move(cb)](
          const std::string& netErr, const std::string& err, const JToken& ret) {
        if (!Succeeded(netErr, err) || !ret.IsObject()) return cb(JObject(nullptr));
        const auto data = TryRead("Order.CreateOrder", [&] { return order.PayData(count, otherInfo, ret.AsObject()); });
        if (!data) return cb(JObject(nullptr));
        nativePayFunc(*data, cb);
      });
}

void OriGamePayOrder::GetPayResult(ResultCallback cb) {
  OriGameCenter::RequestAPI("Order.GetPayResult", AccountParam(),
                            [cb = std::move(cb)](const std::string& netErr, const std::string& err, const JToken& ret) {
                              if (!Succeeded(netErr, err) || !ret.IsArray()) return cb(JArray(nullptr));
                              cb(TryRead("Order.GetPayResult", [&] { return ReadGoods(ret.AsArray()); })
                                     .value_or(JArray(nullptr)));
                            });
}

}  // namespace OriPlugin::OriGameCenter
