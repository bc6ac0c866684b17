#include "framework/security/Utf8.h"

#include <cstdint>

namespace OriPlugin::Security {

namespace {

struct Sequence {
  size_t length;  // bytes taken: the whole character, or the ill-formed part
  bool valid;
};

// Well-formed sequences after the Unicode standard's table of UTF-8 byte ranges.
Sequence NextSequence(std::string_view text, size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  if (lead < 0x80) return {1, true};
  size_t continuation = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // range of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  size_t length = 1;
  for (; length <= continuation; ++length) {
    if (at + length >= text.size()) return {length, false};
    const auto byte = static_cast<std::uint8_t>(text[at + length]);
    if (byte < low || byte > high) return {length, false};
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

template <typename Emit>
std::string Transcode(std::string_view text, Emit emit) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Sequence sequence = NextSequence(text, at);
    emit(out, text.substr(at, sequence.length), sequence.valid);
    at += sequence.length;
  }
  return out;
}

}  // namespace

std::string Utf8::Sanitize(std::string_view bytes) {
  return Transcode(bytes, [](std::string& out, std::string_view part, bool valid) {
    out += valid ? part : std::string_view("\xEF\xBF\xBD");
  });
}

std::string Utf8::ToAscii(std::string_view text) {
  return Transcode(text, [](std::string& out, std::string_view part, bool valid) {
    out += valid && part.size() == 1 ? part[0] : '?';
  });
}

}  // namespace OriPlugin::Security
