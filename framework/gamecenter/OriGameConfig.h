#pragma once
// What the client tells the game-centre service about itself.
#include <string>

#include "framework/json/JObject.h"

namespace OriPlugin::OriGameCenter {

class OriGameConfig {
 public:
  virtual ~OriGameConfig() = default;
  virtual std::string AppID() const = 0;       // the game's id at the service
  virtual std::string UDID() const = 0;        // the device id
  virtual std::string PkgType() const = 0;     // the package or channel type
  virtual std::string PkgVersion() const = 0;  // version code "." patch version
  virtual Data::Json::JObject DeviceInfo() const = 0;
};

}  // namespace OriPlugin::OriGameCenter
