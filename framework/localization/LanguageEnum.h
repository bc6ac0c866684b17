#pragma once
// The languages of the game. The names (with the old spelling "unkonwn")
// are what settings, files and the server carry, so they must not change.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace OriPlugin::Localization {

enum class LanguageEnum : int32_t {
  unkonwn = 0,
  zh = 1000,
  zht = 1001,
  en = 2000,
  fr = 3000,
  vi = 4000,
};

// Every value, in the order above.
std::span<const LanguageEnum> AllLanguages();
// "zh", "unkonwn", ...
std::string_view LanguageName(LanguageEnum lang);
// The language of that name; none for a text that names none.
std::optional<LanguageEnum> ParseLanguage(std::string_view name, bool ignoreCase);

}  // namespace OriPlugin::Localization
