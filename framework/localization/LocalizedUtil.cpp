/*
 * Passes look-ups to the shared LocalizedDict and converts between line breaks and their
 * placeholder.
 */
#include "framework/localization/LocalizedUtil.h"

#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextReplace.h"

namespace OriPlugin::Localization {
std::string LocalizedUtil::t(std::string_view key) { return Lookup(key, {}); }

std::string LocalizedUtil::Lookup(std::string_view key, const std::vector<FormatArg>& args) {
  return LocalizedDict::Ins().Localized(key, args);
}

std::string LocalizedUtil::RecoverNewLine(std::string text) {
  return detail::ReplaceAll(std::move(text), NEWLINE_PLACEHOLDER, "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string text) {
  // CR LF goes first so that the pair gives one placeholder: "a\r\nb" becomes "a$$$b", where
  // replacing CR and LF singly would give two.
  text = detail::ReplaceAll(std::move(text), "\r\n", NEWLINE_PLACEHOLDER);
  text = detail::ReplaceAll(std::move(text), "\r", NEWLINE_PLACEHOLDER);
  return detail::ReplaceAll(std::move(text), "\n", NEWLINE_PLACEHOLDER);
}

bool LocalizedUtil::ContainChinese(std::string_view text) {
  // U+4E00..U+9FA5 are the three-byte sequences E4 B8 80 .. E9 BE A5.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    // Lead bytes E4 to E9 cover U+4000 to U+9FFF, so the code point test below still has to cut
    // both ends.
    if (b0 < 0xE4 || b0 > 0xE9) continue;
    const auto b1 = static_cast<uint8_t>(text[i + 1]);
    const auto b2 = static_cast<uint8_t>(text[i + 2]);
    if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
    // E4 B8 80 gives 0x4000 | 0xE00 | 0 = 0x4E00, the first one accepted.
    const uint32_t code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
    if (code >= 0x4E00 && code <= 0x9FA5) return true;
  }
  return false;
}

}  // namespace OriPlugin::Localization
