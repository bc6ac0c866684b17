/*
 * Builds calls, locally or from a frame, writes them as frames and passes answers to their
 * callback. Whether OnResp is set decides both the frame kind and whether Ret does anything, so it
 * must be set before ToJson.
 */
#include "framework/rpc/RPCReq.h"

#include "framework/json/JObject.h"
#include "framework/rpc/RPCResp.h"

namespace OriPlugin::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

RPCReq::RPCReq(Key, int32_t id, std::string action, JObject param)
    : ID(id), Action(std::move(action)), Param(std::move(param)) {}

RPCReqPtr RPCReq::Create(int32_t id, std::string action, JObject param) {
  // Ret needs shared_from_this, which requires shared ownership; the private Key leaves Create as
  // the way in.
  return std::make_shared<RPCReq>(Key{}, id, std::move(action), std::move(param));
}

RPCReqPtr RPCReq::FromFrame(const JObject& frame) {
  int32_t id = frame["ID"].AsInt();
  std::string action = frame["A"].AsString();
  return Create(id, std::move(action), frame["P"].OptObject());
}

JObject RPCReq::ToJson() const {
  JObject obj;
  obj.Set("T", NeedResp() ? "Req" : "Push");
  obj.Set("ID", ID);
  obj.Set("A", Action);
  if (Param) obj.Set("P", Param);
  return obj;
}

void RPCReq::Ret(std::optional<std::string> error, JToken ret) {
  if (!OnResp) return;
  OnResp(RPCResp(shared_from_this(), std::move(error), std::move(ret)));
}

}  // namespace OriPlugin::RPC
