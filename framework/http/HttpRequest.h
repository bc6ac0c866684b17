#pragma once
// One queued request of the HTTP queue: the running transfer, its two
// callbacks, when it was queued and its limits.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"

namespace OriPlugin::Http {

// error: none on success, else the transfer's error text or "TimeOut".
using OnHttpResponse = std::function<void(const std::optional<std::string>& error, std::shared_ptr<Engine::WebRequest> www)>;
// 0 to 1.
using OnProgress = std::function<void(float progress)>;

class HttpRequest {
 public:
  std::shared_ptr<Engine::WebRequest> www;
  OnHttpResponse onDone;
  OnProgress onProgress;
  // Real seconds since start-up when the request was queued.
  float AddTime = 0;
  // Seconds; 0 or less means none.
  float TimeOut = 0;
  // Seconds without a byte sent or received after which the transfer
  // fails; 0 or less means none.
  float StallLimit = 0;

  void CallOnDone(const std::optional<std::string>& error) const;
  void CallOnProgress() const;
  // Ends the transfer; the next frame pass answers it with "Aborted".
  void Abort();

  // Ends a transfer that has moved no byte for StallLimit seconds at `now`,
  // with a clear error.
  void EndIfStalled(float now);

 private:
  int64_t lastBytes_ = -1;
  float lastActivity_ = 0;
};

}  // namespace OriPlugin::Http
