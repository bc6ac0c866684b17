#include "engine/web/UrlEscape.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace Engine {

std::string UrlEscape(std::string_view value) {
  if (value.empty()) return {};
  // libcurl ignores the handle here (and accepts none).
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), &curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

}  // namespace Engine
