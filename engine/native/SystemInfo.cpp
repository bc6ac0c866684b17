/*
 * Answers from one shared state that the setters fill. A device id or battery level that was set
 * wins; otherwise the getter reads the Linux system files again on each call.
 */
#include "engine/native/SystemInfo.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace Engine {

namespace {

constexpr const char* kDefaultIdentifier = "com.vedida.gomoku";

struct State {
  std::string identifier = kDefaultIdentifier;
  // Empty means not set. An empty text that was set still counts and keeps the machine id from
  // being read.
  std::optional<std::string> deviceId;
  std::optional<float> batteryLevel;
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

float SystemBatteryLevel() {
  std::error_code error;
  for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
    // This tests the prefix only: "BAT0" passes, "AC" does not.
    if (supply.path().filename().string().rfind("BAT", 0) != 0) continue;
    std::ifstream in(supply.path() / "capacity");
    int percent = -1;
    // A supply with an unreadable or out-of-range capacity is passed over for the next one; 87
    // gives 0.87.
    if (in >> percent && percent >= 0 && percent <= 100) return float(percent) / 100;
  }
  return -1;
}

}  // namespace

const std::string& SystemInfo::ApplicationIdentifier() { return S().identifier; }

void SystemInfo::SetApplicationIdentifier(std::string id) { S().identifier = std::move(id); }

std::string SystemInfo::DeviceUniqueIdentifier() { return S().deviceId ? *S().deviceId : MachineId(); }

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { S().deviceId = std::move(id); }

float SystemInfo::BatteryLevel() { return S().batteryLevel ? *S().batteryLevel : SystemBatteryLevel(); }

void SystemInfo::SetBatteryLevel(float level) { S().batteryLevel = level; }

void SystemInfo::Reset() { S() = State{}; }

}  // namespace Engine
