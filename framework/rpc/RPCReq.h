#pragma once
// One remote call, the client's own or the server's. Calls are shared: the
// link keeps them while they await their reply, and a handler may keep a
// server call to answer it later.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/json/IToJson.h"
#include "framework/json/JToken.h"

namespace OriPlugin::RPC {

class RPCReq;
class RPCResp;
using RPCReqPtr = std::shared_ptr<RPCReq>;
using OnRPCResp = std::function<void(const RPCResp& resp)>;
using OnRPCReq = std::function<void(const RPCReqPtr& req)>;

class RPCReq : public Data::Json::IToJson, public std::enable_shared_from_this<RPCReq> {
  struct Key {};

 public:
  RPCReq(Key, int32_t id, std::string action, Data::Json::JObject param);

  static RPCReqPtr Create(int32_t id, std::string action, Data::Json::JObject param = nullptr);
  // "ID" strictly an integer and "A" strictly a text (JInvalidTypeException
  // otherwise); "P" an object, else a new empty one.
  static RPCReqPtr FromFrame(const Data::Json::JObject& frame);

  bool NeedResp() const { return static_cast<bool>(OnResp); }
  // "Req" when a reply is expected, else "Push"; "P" only with parameters.
  Data::Json::JObject ToJson() const override;

  // Answers the call through its callback at once; nothing without one.
  void Ret(std::optional<std::string> error, Data::Json::JToken ret);
  void RetSuccess(Data::Json::JToken ret) { Ret(std::nullopt, std::move(ret)); }
  void RetError(std::string error, Data::Json::JToken ret = {}) { Ret(std::move(error), std::move(ret)); }

  int32_t ID;
  std::string Action;         // "Module.Method"
  Data::Json::JObject Param;  // may be absent on an outgoing call
  OnRPCResp OnResp;           // none makes the call a push
  int64_t StartTime = 0;      // the link's clock in ms, when sent awaiting a reply
};

}  // namespace OriPlugin::RPC
