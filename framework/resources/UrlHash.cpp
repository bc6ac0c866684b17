/*
 * Decodes the text into UTF-16 units first, then folds units at even positions into one sum and
 * those at odd positions into the other, and mixes both into a signed 32-bit result.
 */
#include "framework/resources/UrlHash.h"

#include <vector>

namespace OriPlugin::Update {
namespace {

// Decodes UTF-8 into UTF-16 code units; a broken sequence gives U+FFFD.
std::vector<uint16_t> Utf16Units(std::string_view text) {
  std::vector<uint16_t> units;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    // Requires the last continuation byte to lie inside the text, so the loop below cannot read
    // past the end.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      units.push_back(0xFFFD);
      // Only one byte is skipped, so a cut-off E2 82 gives two U+FFFD units.
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (code < 0x10000) {
      units.push_back(static_cast<uint16_t>(code));
    } else {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
      code -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
    }
  }
  return units;
}

}  // namespace

int32_t UrlHash(std::string_view text) {
  const auto units = Utf16Units(text);
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
    uint32_t& h = i % 2 == 0 ? h1 : h2;
    h = (h * 33u) ^ units[i];
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace OriPlugin::Update
