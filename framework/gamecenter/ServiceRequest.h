#pragma once
// One request to the game-centre service: the action's path under the base
// address, the body {"P": param} as raw DEFLATE, and the reply read as
// {"E": error} or {"P": result}. The callback runs once, on the main thread.
#include <functional>
#include <string>

#include "framework/json/JObject.h"

namespace OriPlugin::OriGameCenter {

class ServiceRequest {
 public:
  using Callback = std::function<void(const std::string& netErr, const std::string& err, const Data::Json::JToken& ret)>;

  // No bytes for this long is a network error: a hung service must not
  // hold a request (and the upload state behind it) for the whole run.
  static constexpr int kStallSeconds = 60;
  static constexpr const char* kFormatError = "Response format error!";

  // "Report.Upload" -> "/api/report/upload".
  static std::string PathOf(const std::string& action);
  // Raw DEFLATE (RFC 1951: no zlib header, no checksum) of the text.
  static std::string Deflate(const std::string& text);
  // The outcome of a reply body, as the callback receives it.
  static void Answer(const std::string& body, const Callback& cb);

  static void Post(const std::string& baseUrl, const std::string& action, const Data::Json::JObject& param, Callback cb);
};

}  // namespace OriPlugin::OriGameCenter
