/*
 * Maps languages to their fixed names and back; ParseLanguage compares against LanguageName, so
 * both directions share one set of spellings.
 */
#include "framework/localization/LanguageEnum.h"

#include <array>
#include <cctype>

namespace OriPlugin::Localization {
namespace {

// A new enumerator needs an entry here and a case in LanguageName: ParseLanguage and the folder
// map in Localization see only what this array holds.
constexpr std::array<LanguageEnum, 6> kAll = {LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht,
                                              LanguageEnum::en,      LanguageEnum::fr, LanguageEnum::vi};

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char may hold for non-ASCII
    // bytes.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (ignoreCase ? std::tolower(x) != std::tolower(y) : x != y) return false;
  }
  return true;
}

}  // namespace

std::span<const LanguageEnum> AllLanguages() { return kAll; }

std::string_view LanguageName(LanguageEnum lang) {
  switch (lang) {
    case LanguageEnum::unkonwn: return "unkonwn";
    case LanguageEnum::zh: return "zh";
    case LanguageEnum::zht: return "zht";
    case LanguageEnum::en: return "en";
    case LanguageEnum::fr: return "fr";
    case LanguageEnum::vi: return "vi";
  }
  // Reached by a value outside the enum, such as one cast from 5.
  return "unkonwn";
}

std::optional<LanguageEnum> ParseLanguage(std::string_view name, bool ignoreCase) {
  for (LanguageEnum lang : kAll)
    if (SameName(name, LanguageName(lang), ignoreCase)) return lang;
  return std::nullopt;
}

}  // namespace OriPlugin::Localization
