#pragma once
// Counting and cutting UTF-8 text by characters rather than bytes.
#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

// Bytes of the character that starts with this byte (1 for stray bytes).
inline size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The first n characters; a character cut short at the end is dropped whole.
inline std::string_view Prefix(std::string_view s, size_t n) {
  size_t at = 0;
  for (; n > 0 && at < s.size(); --n) {
    const size_t len = CharLength(static_cast<unsigned char>(s[at]));
    if (at + len > s.size()) break;
    at += len;
  }
  return s.substr(0, at);
}

inline size_t Count(std::string_view s) {
  size_t n = 0;
  for (size_t at = 0; at < s.size(); ++n) at += CharLength(static_cast<unsigned char>(s[at]));
  return n;
}

}  // namespace Engine::Utf8
