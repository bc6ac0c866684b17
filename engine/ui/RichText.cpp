/*
 * Recognises rich-text tags and parses their values for ForEachCharacter, which skips what
 * TagLength measures and keeps the enclosing colour or size when a value does not parse.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine::RichText {

namespace {
constexpr std::array<std::string_view, 6> kTags{"b", "i", "color", "size", "material", "quad"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// "<color=red>" gives 11 and "</b>" gives 4. Names are case-sensitive and compared whole up to any
// '=', so "<B>" or "<3>" gives 0 and is drawn as text.
size_t TagLength(std::string_view s) {
  if (s.empty() || s[0] != '<') return 0;
  const size_t close = s.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view inner = s.substr(1, close - 1);
  if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
  const std::string_view name = inner.substr(0, inner.find('='));
  return std::find(kTags.begin(), kTags.end(), name) != kTags.end() ? close + 1 : 0;
}

std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()}, {"green", Color::Green()},
      {"blue", Color::Blue()}, {"grey", Color::Gray()}, {"gray", Color::Gray()}, {"yellow", {1, 0.92f, 0.016f}},
      {"orange", {1, 0.65f, 0}}, {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}}};
  for (const auto& [name, color] : kNames)
    if (value == name) return color;
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  // Alpha stays 255 when only six digits follow the '#': "#ff8000" becomes 255, 128, 0, 255.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    const int hi = HexDigit(value[i + 1]), lo = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<int> ParseSize(std::string_view value) {
  int size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole text must be consumed, so "20px" is refused, as are an overflowing number, zero and
  // negatives.
  if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return size;
}

// Needs at least one byte. The mask strips the length bits of the lead byte: C3 A9 gives 3, then 3
// * 64 + 0x29 = 0xE9.
char32_t CodePoint(std::string_view c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]);
  char32_t cp = static_cast<unsigned char>(c[0]) & (0x7F >> c.size());
  for (size_t i = 1; i < c.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(c[i]) & 0x3F);
  return cp;
}

}  // namespace Engine::RichText
