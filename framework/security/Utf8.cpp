#include "framework/security/Utf8.h"

#include "engine/Utf8.h"

namespace OriPlugin::Security {

std::string Utf8::Sanitize(std::string_view bytes) { return Engine::Utf8::Sanitize(bytes); }

std::string Utf8::ToAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Engine::Utf8::Sequence sequence = Engine::Utf8::Next(text, at);
    out += sequence.valid && sequence.length == 1 ? text[at] : '?';
    at += sequence.length;
  }
  return out;
}

}  // namespace OriPlugin::Security
