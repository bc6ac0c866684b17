#pragma once
// The social screens' server calls: always with the busy indicator, and a
// reply reaches its screen only while that screen is still open, so a reply
// after a close is dropped.
#include <functional>
#include <memory>
#include <string>

#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "engine/Object.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCResp.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

using OriPlugin::Data::Json::JObject;
using OriPlugin::RPC::RPCResp;

// open(screen) tells whether the screen still wants its replies.
template <class T>
void SocialReq(T* screen, const std::string& action, const JObject& param, std::function<void(T&, const RPCResp&)> done) {
  IClient* client = IClient::Ins();
  if (!client) return;
  Engine::Ref<T> self(screen);
  client->Network().Req(action, param, true, [self, done = std::move(done)](const RPCResp& resp) {
    if (T* alive = self.Get(); alive && alive->IsOpen() && done) done(*alive, resp);
  });
}

// A parameter object of one member.
inline JObject Params(std::string_view name, OriPlugin::Data::Json::JToken value) {
  JObject param;
  param.Add(name, std::move(value));
  return param;
}

// A reply's array as list items, each an object.
inline std::shared_ptr<SimpleDataList> AsDataList(const OriPlugin::Data::Json::JArray& array) {
  auto list = std::make_shared<SimpleDataList>();
  for (int i = 0; i < array.Count(); ++i) list->emplace_back(array[i].OptObject());
  return list;
}

}  // namespace Shell
