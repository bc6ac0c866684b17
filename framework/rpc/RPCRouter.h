#pragma once
// Maps a server call "Module.Method" to its handler. Names compare byte for
// byte, case-sensitively. Several objects may share a module; a later
// handler of the same (module, method) replaces the earlier one.
#include <map>
#include <string>
#include <string_view>

#include "framework/rpc/RPCReq.h"

namespace OriPlugin::RPC {

// The mark of a handler method. A class lists its marked methods in a static
// `RPCInvokes()` giving a range of these, e.g.
//   static std::span<const RPCInvoke<CChess>> RPCInvokes();
// The methods may be private: the table is the class's own.
template <class T>
struct RPCInvoke {
  std::string_view Name;
  void (T::*Method)(const RPCReqPtr& req);
};

class RPCRouter {
 public:
  // Every marked method of obj's class, bound to obj under its own name.
  // obj must outlive its registration (Remove the module first).
  template <class T>
  requires requires { T::RPCInvokes(); }
  void Register(const std::string& module, T& obj) {
    for (const auto& invoke : T::RPCInvokes()) {
      Register(module, std::string(invoke.Name),
               [&obj, method = invoke.Method](const RPCReqPtr& req) { (obj.*method)(req); });
    }
  }
  void Register(const std::string& module, const std::string& method, OnRPCReq cb);
  // std::invalid_argument "RPC action should be Module.Method" unless the
  // action splits at its points into exactly two parts.
  void Register(std::string_view action, OnRPCReq cb);

  void Remove(const std::string& module);
  void Remove(const std::string& module, const std::string& method);
  void RemoveAll();

  // None for an action that is not exactly two parts or has no handler.
  OnRPCReq Get(std::string_view action) const;

 private:
  std::map<std::string, std::map<std::string, OnRPCReq, std::less<>>, std::less<>> modules_;
};

}  // namespace OriPlugin::RPC
