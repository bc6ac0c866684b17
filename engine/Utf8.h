#pragma once
// The one UTF-8 rule of the project: well-formed sequences after the Unicode
// standard's table of byte ranges (so encoded surrogates such as ED A0 80 and
// overlong forms are ill-formed), and one U+FFFD for each maximal ill-formed
// part of a broken sequence.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr std::string_view Replacement = "\xEF\xBF\xBD";

struct Sequence {
  size_t length;       // bytes taken: the whole character, or the ill-formed part
  uint32_t codePoint;  // U+FFFD when ill-formed
  bool valid;
};

// The sequence that starts at text[at] (at < text.size()).
inline Sequence Next(std::string_view text, size_t at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  if (lead < 0x80) return {1, lead, true};
  size_t continuation = 0;
  uint8_t low = 0x80, high = 0xBF;  // range of the first continuation byte
  uint32_t codePoint = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2, codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3, codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, 0xFFFD, false};
  }
  size_t length = 1;
  for (; length <= continuation; ++length) {
    if (at + length >= text.size()) return {length, 0xFFFD, false};
    const auto byte = static_cast<uint8_t>(text[at + length]);
    if (byte < low || byte > high) return {length, 0xFFFD, false};
    codePoint = codePoint << 6 | (byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {length, codePoint, true};
}

// Whether text holds nothing ill-formed.
inline bool IsValid(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (static_cast<uint8_t>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    Sequence sequence = Next(text, at);
    if (!sequence.valid) return false;
    at += sequence.length;
  }
  return true;
}

// Appends text to out with each maximal ill-formed part replaced by U+FFFD.
inline void AppendSanitized(std::string& out, std::string_view text) {
  size_t run = 0;  // start of the well-formed bytes not yet copied
  for (size_t at = 0; at < text.size();) {
    if (static_cast<uint8_t>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    Sequence sequence = Next(text, at);
    if (!sequence.valid) {
      out.append(text.data() + run, at - run);
      out += Replacement;
      run = at + sequence.length;
    }
    at += sequence.length;
  }
  out.append(text.data() + run, text.size() - run);
}

inline std::string Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendSanitized(out, text);
  return out;
}

// The UTF-8 bytes of a code point (below 0x110000).
inline void AppendCodePoint(std::string& out, uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The text's length in UTF-16 units, as limits on players' texts count it:
// a character beyond the basic plane (an emoji) counts two.
inline size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) {
    const Sequence next = Next(text, at);
    units += next.codePoint > 0xFFFF ? 2 : 1;
    at += next.length;
  }
  return units;
}

}  // namespace Engine::Utf8
