/*
 * Keeps one process-wide map from class name to shared host, built on first use, which the static
 * methods fill, search and empty.
 */
#include "engine/native/NativeHost.h"

namespace Engine {

namespace {

std::map<std::string, std::shared_ptr<INativeHost>>& Hosts() {
  static std::map<std::string, std::shared_ptr<INativeHost>> hosts;
  return hosts;
}

}  // namespace

void NativeHosts::Register(const std::string& className, std::shared_ptr<INativeHost> host) {
  // A second host under the same name replaces the first.
  Hosts()[className] = std::move(host);
}

std::shared_ptr<INativeHost> NativeHosts::Find(const std::string& className) {
  const auto found = Hosts().find(className);
  return found == Hosts().end() ? nullptr : found->second;
}

void NativeHosts::Reset() { Hosts().clear(); }

}  // namespace Engine
