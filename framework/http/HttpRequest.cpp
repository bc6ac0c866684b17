#include "framework/http/HttpRequest.h"

#include <cmath>

namespace OriPlugin::Http {

void HttpRequest::CallOnDone(const std::optional<std::string>& error) const {
  if (onDone) onDone(error, www);
}

void HttpRequest::CallOnProgress() const {
  if (onProgress) onProgress(www->Progress());
}

void HttpRequest::Abort() { www->Abort(); }

void HttpRequest::EndIfStalled(float now) {
  if (StallLimit <= 0 || www->IsDone()) return;
  const int64_t bytes = www->BytesTransferred();
  if (bytes != lastBytes_) {
    lastBytes_ = bytes;
    lastActivity_ = bytes > 0 ? now : AddTime;
  }
  if (now - lastActivity_ < StallLimit) return;
  www->Abort("no data for " + std::to_string(std::lround(StallLimit)) + " s");
}

}  // namespace OriPlugin::Http
