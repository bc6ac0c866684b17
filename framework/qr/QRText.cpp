/*
 * Picks the narrowest mode that holds a text and prepares its bytes: digits first, then the
 * alphanumeric set, then ISO-8859-1, and last the UTF-8 bytes unchanged.
 */
#include "framework/qr/QRText.h"

#include <algorithm>
#include <optional>

namespace OriPlugin::QR {
namespace {

// There are no small letters: "AB-12" passes, "ab-12" goes to bytes.
constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

bool IsNumeric(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsAlphanumeric(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return kAlphanumeric.find(c) != std::string_view::npos; });
}

// The text as ISO-8859-1 bytes, or none when it holds a character past
// U+00FF or is not well-formed UTF-8 (then it travels as it is).
std::optional<std::string> ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      continue;
    }
    // Only C2 and C3 lead to U+0080 to U+00FF: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (lead != 0xC2 && lead != 0xC3) return std::nullopt;
    if (i + 1 >= utf8.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(utf8[i + 1]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    out.push_back(static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F)));
    ++i;
  }
  return out;
}

}  // namespace

QRText QRText::For(std::string_view utf8) {
  // Digits are also in the alphanumeric set, so this test must come first. all_of is true for an
  // empty text, hence the extra check, which sends it to bytes.
  if (!utf8.empty() && IsNumeric(utf8)) return {QRMode::Numeric, std::string(utf8)};
  if (!utf8.empty() && IsAlphanumeric(utf8)) return {QRMode::Alphanumeric, std::string(utf8)};
  if (auto latin1 = ToLatin1(utf8)) return {QRMode::Bytes, std::move(*latin1)};
  return {QRMode::Bytes, std::string(utf8)};
}

}  // namespace OriPlugin::QR
