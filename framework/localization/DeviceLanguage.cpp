/*
 * Supplies a locale code from an installed source or the process environment, and maps such a code
 * to a LanguageEnum. The source is one process-wide function object, empty until SetSource fills
 * it.
 */
#include "framework/localization/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace OriPlugin::Localization {
namespace {

// The local static is built on first use, so a call during another file's static initialization
// still finds it constructed.
DeviceLanguage::Source& CurrentSource() {
  static DeviceLanguage::Source source;
  return source;
}

std::string FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty is passed over for the next one.
    if (value && *value) return value;
  }
  return {};
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsTraditionalChinese(const std::string& rest) {
  for (const char* mark : {"hant", "tw", "hk", "mo"})
    if (rest.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string DeviceLanguage::Get() { return CurrentSource() ? CurrentSource()() : FromEnvironment(); }

void DeviceLanguage::SetSource(Source source) { CurrentSource() = std::move(source); }

LanguageEnum DeviceLanguage::ToLanguage(std::string_view locale) {
  const std::string code = Lower(locale);
  const size_t cut = code.find_first_of("_-.@");
  const std::string language = code.substr(0, cut);
  // "zh_TW.UTF-8" splits into "zh" and "_tw.utf-8"; the marks are searched in lower case, hence
  // Lower above.
  const std::string rest = cut == std::string::npos ? "" : code.substr(cut);
  if (language == "zh") return IsTraditionalChinese(rest) ? LanguageEnum::zht : LanguageEnum::zh;
  if (language == "en") return LanguageEnum::en;
  if (language == "fr") return LanguageEnum::fr;
  if (language == "vi") return LanguageEnum::vi;
  return LanguageEnum::unkonwn;
}

}  // namespace OriPlugin::Localization
