#include "framework/rpc/FrameLog.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/json/JObject.h"

namespace OriPlugin::RPC {

using Data::Json::JToken;

std::string FrameLog::Param(std::string_view action, const JToken& param) {
  if (param && (action == "User.Login" || action == "User.Reconnect" || action == "User.Merge")) return std::string(kMask);
  return Value(param);
}

std::string FrameLog::Value(const JToken& value) {
  if (!value) return {};
  if (!value.IsObject() && !value.IsArray()) return value.ToString();
  JToken copy = value.Copy();
  MaskSecrets(copy);
  return copy.ToString();
}

std::string FrameLog::Received(std::string_view text) {
  JToken parsed = JToken::OptParse(text, JToken());
  return parsed ? Value(parsed) : std::string(text);
}

bool FrameLog::IsSecretName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::array<std::string_view, 4> kSecretWords = {"token", "password", "passwd", "pwd"};
  return std::any_of(kSecretWords.begin(), kSecretWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

void FrameLog::MaskSecrets(JToken& node) {
  if (node.IsObject()) {
    for (const std::string& key : node.AsObject().Keys()) {
      JToken member = node[key];
      if (IsSecretName(key)) {
        node.Set(key, std::string(kMask));
      } else {
        MaskSecrets(member);
      }
    }
  } else if (node.IsArray()) {
    for (int32_t i = 0; i < node.Count(); ++i) {
      JToken item = node[i];
      MaskSecrets(item);
    }
  }
}

}  // namespace OriPlugin::RPC
