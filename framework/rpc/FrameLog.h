#pragma once
// Texts of frame parts for the log, with log-in secrets masked: the whole
// parameters of the log-in and account-merge calls, and every member whose name reads like a
// token or a password, at any depth.
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace OriPlugin::RPC {

class FrameLog {
 public:
  static constexpr std::string_view kMask = "***";

  // The parameters of a call as they may be logged.
  static std::string Param(std::string_view action, const Data::Json::JToken& param);
  // Any other value (a result, extra data); the empty text for none.
  static std::string Value(const Data::Json::JToken& value);
  // A received frame text that could not be handled: masked when it is JSON
  // at all, else as it came.
  static std::string Received(std::string_view text);

 private:
  static bool IsSecretName(std::string_view name);
  static void MaskSecrets(Data::Json::JToken& node);
};

}  // namespace OriPlugin::RPC
