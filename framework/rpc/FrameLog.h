#pragma once
// What the link writes to the log. Frame parts are shown with log-in secrets
// masked: the whole parameters of the log-in and account-merge calls, and
// every member whose name reads like a token, a password, a secret, a session
// or an authorisation, at any depth. Every line is cut to a bounded length
// with its control characters escaped, so that a frame cannot flood the log
// or forge lines in it.
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace OriPlugin::RPC {

class FrameLog {
 public:
  static constexpr std::string_view kMask = "***";
  // Longest line the link logs, in bytes, before "…" and the count cut off.
  static constexpr size_t kLineLimit = 2048;
  // Bytes of a rejected frame that its log line shows.
  static constexpr size_t kPrefixLimit = 48;

  // The parameters of a call as they may be logged.
  static std::string Param(std::string_view action, const Data::Json::JToken& param);
  // Any other value (a result, extra data); the empty text for none.
  static std::string Value(const Data::Json::JToken& value);
  // A received frame that could not be handled: its length and a short
  // prefix, masked like a frame when it is JSON at all, and cut before the
  // first secret-like name when it is not.
  static std::string Received(std::string_view text);
  // A line as it may be logged: invalid UTF-8 as U+FFFD, control characters
  // as \xNN, cut to kLineLimit bytes.
  static std::string Line(std::string_view line);

  static void Info(std::string_view line);
  static void Error(std::string_view line);

 private:
  // Text cut to limit bytes ("…" marks a cut) and, when a secret-like word
  // comes before that, cut before it with the mask in its place.
  static std::string Masked(std::string_view text, size_t limit);
  static bool IsSecretName(std::string_view name);
  static size_t FirstSecretName(std::string_view text);
  static void MaskSecrets(Data::Json::JToken& node);
};

}  // namespace OriPlugin::RPC
