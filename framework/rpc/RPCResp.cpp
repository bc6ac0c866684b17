/*
 * Converts replies between frames and objects. Absent parts are left out when writing, and
 * IsNetErr is never written, as it marks a local failure.
 */
#include "framework/rpc/RPCResp.h"

#include "framework/json/JObject.h"

namespace OriPlugin::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

RPCResp::RPCResp(RPCReqPtr req, std::optional<std::string> error, JToken ret, JObject extra)
    : Req(std::move(req)), Error(std::move(error)), Ret(std::move(ret)), Extra(std::move(extra)) {}

RPCResp RPCResp::FromFrame(RPCReqPtr req, const JObject& frame) {
  JToken error = frame["E"];
  JToken extra = frame["EX"];
  return RPCResp(std::move(req), error.IsString() ? std::optional(error.AsString()) : std::nullopt, frame["P"],
                 extra.IsObject() ? extra.AsObject() : JObject(nullptr));
}

JObject RPCResp::ToJson() const {
  JObject obj;
  obj.Set("T", "Resp");
  // The request's ID is what the receiver matches the reply by, so a reply without a request
  // carries none.
  if (Req) obj.Set("ID", Req->ID);
  if (Error) obj.Set("E", *Error);
  if (Ret) obj.Set("P", Ret);
  if (Extra) obj.Set("EX", Extra);
  return obj;
}

}  // namespace OriPlugin::RPC
