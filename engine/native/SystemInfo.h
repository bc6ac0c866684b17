#pragma once
// Facts of the device and the build that the platform gives.
#include <string>

namespace Engine {

class SystemInfo {
 public:
  // The application's package id ("com.vedida.gomoku" unless set).
  static const std::string& ApplicationIdentifier();
  static void SetApplicationIdentifier(std::string id);
  // The platform's identifier of this device: the machine id on Linux,
  // else an empty text. Tests set their own.
  static std::string DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);
  // The battery's charge from 0 to 1, or -1 when the device reports none
  // (Linux: the first battery under /sys/class/power_supply). Tests set their own.
  static float BatteryLevel();
  static void SetBatteryLevel(float level);
  static void Reset();
};

}  // namespace Engine
