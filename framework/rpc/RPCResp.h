#pragma once
// One reply: from a "Resp" frame, from a handler answering a server call, or
// made by the link itself when a call could not be answered (IsNetErr).
#include <optional>
#include <string>

#include "framework/json/IToJson.h"
#include "framework/json/JToken.h"
#include "framework/rpc/RPCReq.h"

namespace OriPlugin::RPC {

class RPCResp : public Data::Json::IToJson {
 public:
  RPCResp(RPCReqPtr req, std::optional<std::string> error, Data::Json::JToken ret = {},
          Data::Json::JObject extra = nullptr);
  // "E" when it is a text; "P" whatever it holds (a JNone when missing, so
  // that reading it gives defaults); "EX" when it is an object.
  static RPCResp FromFrame(RPCReqPtr req, const Data::Json::JObject& frame);

  // An empty error text is still an error.
  bool Success() const { return !Error.has_value(); }
  Data::Json::JObject ToJson() const override;

  RPCReqPtr Req;
  std::optional<std::string> Error;
  Data::Json::JToken Ret;
  Data::Json::JObject Extra;  // carried unchanged
  bool IsNetErr = false;
};

}  // namespace OriPlugin::RPC
