#pragma once
// The language state: the current language, the folder prefix under which
// localized resources lie ("en/UI/MainBoard"), the locale code sent to
// services and the language of the installation.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/localization/LanguageEnum.h"

namespace OriPlugin::Localization {

class Localization {
 public:
  // (old, newer)
  using LanguageChange = Engine::Event<LanguageEnum, LanguageEnum>;

  static void Init(LanguageEnum lang) { SetLanguage(lang); }

  static LanguageEnum Language();
  // Logs "设置语言:" and the name, stores it and raises OnLanguageChanged,
  // also when the language does not change.
  static void SetLanguage(LanguageEnum lang);
  static LanguageChange& OnLanguageChanged();

  // Every language's folder prefix ("zh/"); empty for unkonwn.
  static const std::map<LanguageEnum, std::string>& LanguagePath();
  static const std::string& CurrentPath();
  static std::string ConvertAssetPath(std::string_view path);
  // "zh_CN", "zh_TW", "vi" or "en_US".
  static std::string_view LanguageStr();

  // The language named by the read-only data file "language.txt" (or its
  // downloaded replacement "language"), else the device's.
  static LanguageEnum SystemLang();
  // The start-up choice: the language asked for on the command line when
  // there is one, else the stored setting "lang" (case ignored), else
  // SystemLang, else en.
  static LanguageEnum StartLanguage(std::string_view storedLang, std::optional<LanguageEnum> commandLine = {});
};

}  // namespace OriPlugin::Localization
