/*
 * Keeps handlers in a map of modules, each a map of methods, and splits an action at its point to
 * find one. Registering by action rejects a malformed name with an exception, while Get just
 * returns an empty handler.
 */
#include "framework/rpc/RPCRouter.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace OriPlugin::RPC {
namespace {

// (module, method) when the action has exactly one point.
std::optional<std::pair<std::string_view, std::string_view>> Split(std::string_view action) {
  size_t point = action.find('.');
  // Empty parts pass: ".Move" splits into "" and "Move", whereas "A.B.C" is refused.
  if (point == std::string_view::npos || action.find('.', point + 1) != std::string_view::npos) return std::nullopt;
  return std::pair{action.substr(0, point), action.substr(point + 1)};
}

}  // namespace

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq cb) {
  modules_[module][method] = std::move(cb);
}

void RPCRouter::Register(std::string_view action, OnRPCReq cb) {
  auto parts = Split(action);
  if (!parts) throw std::invalid_argument("RPC action should be Module.Method");
  Register(std::string(parts->first), std::string(parts->second), std::move(cb));
}

void RPCRouter::Remove(const std::string& module) { modules_.erase(module); }

void RPCRouter::Remove(const std::string& module, const std::string& method) {
  auto it = modules_.find(module);
  if (it != modules_.end()) it->second.erase(method);
}

void RPCRouter::RemoveAll() { modules_.clear(); }

OnRPCReq RPCRouter::Get(std::string_view action) const {
  auto parts = Split(action);
  if (!parts) return {};
  auto module = modules_.find(parts->first);
  if (module == modules_.end()) return {};
  auto method = module->second.find(parts->second);
  // The handler is returned as a copy, so it may remove or replace its own registration while it
  // runs.
  return method == module->second.end() ? OnRPCReq{} : method->second;
}

}  // namespace OriPlugin::RPC
