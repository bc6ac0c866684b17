#include "engine/native/SystemInfo.h"

#include <fstream>
#include <optional>

namespace Engine {

namespace {

constexpr const char* kDefaultIdentifier = "com.vedida.gomoku";

struct State {
  std::string identifier = kDefaultIdentifier;
  std::optional<std::string> deviceId;
};

State& S() {
  static State state;
  return state;
}

std::string MachineId() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  std::getline(in, id);
  return id;
}

}  // namespace

const std::string& SystemInfo::ApplicationIdentifier() { return S().identifier; }

void SystemInfo::SetApplicationIdentifier(std::string id) { S().identifier = std::move(id); }

std::string SystemInfo::DeviceUniqueIdentifier() { return S().deviceId ? *S().deviceId : MachineId(); }

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { S().deviceId = std::move(id); }

void SystemInfo::Reset() { S() = State{}; }

}  // namespace Engine
