#include "framework/gamecenter/ServiceRequest.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "framework/http/HttpManager.h"

namespace OriPlugin::OriGameCenter {
namespace {

using namespace Data::Json;

// The callback's own failures stop here: one failing listener must not
// take the frame pass, or the request queue, down with it.
void Guarded(const ServiceRequest::Callback& cb, const std::string& netErr, const std::string& err, const JToken& ret) {
  try {
    cb(netErr, err, ret);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("[OriGameCenter] request outcome failed: ") + e.what());
  }
}

}  // namespace

std::string ServiceRequest::PathOf(const std::string& action) {
  std::string path = "/api/" + action;
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) {
    return c == '.' ? '/' : static_cast<char>(std::tolower(c));
  });
  return path;
}

std::string ServiceRequest::Deflate(const std::string& text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflate: cannot start");
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate: incomplete");
  return out;
}

void ServiceRequest::Answer(const std::string& body, const Callback& cb) {
  const JToken reply = JToken::OptParse(body, JToken());
  if (!reply.IsObject()) return Guarded(cb, {}, kFormatError, {});
  const JToken error = reply["E"];
  if (error.IsString()) return Guarded(cb, {}, error.AsString(), {});
  Guarded(cb, {}, {}, reply["P"]);
}

void ServiceRequest::Post(const std::string& baseUrl, const std::string& action, const JObject& param, Callback cb) {
  JObject body;
  body.Add("P", param);
  // No time-out: the service may take its time; only a stalled transfer fails.
  auto request = Http::HttpManager::PostRaw(
      baseUrl + PathOf(action), Deflate(body.ToString()), "application/json", {{"Content-Encoding", "deflate"}},
      [cb = std::move(cb)](const std::optional<std::string>& error, const std::shared_ptr<Engine::WebRequest>& www) {
        if (error) return Guarded(cb, error->empty() ? std::string("network error") : *error, {}, {});
        Answer(www->Text(), cb);
      },
      {}, 0);
  request->StallLimit = kStallSeconds;
}

}  // namespace OriPlugin::OriGameCenter
