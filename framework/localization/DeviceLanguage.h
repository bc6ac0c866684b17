#pragma once
// The platform's language setting as a locale code ("zh_CN", "en_US",
// "zh-Hant-TW"). The default source reads the process environment
// (LC_ALL, then LC_MESSAGES, then LANG); tests and front-ends install their own.
#include <functional>
#include <string>
#include <string_view>

#include "framework/localization/LanguageEnum.h"

namespace OriPlugin::Localization {

class DeviceLanguage {
 public:
  using Source = std::function<std::string()>;

  // The device's locale code; empty when it names none.
  static std::string Get();
  // An empty source restores the environment.
  static void SetSource(Source source);

  // Chinese (unspecified) and Simplified give zh, Traditional zht (also by
  // region: TW, HK, MO), then en, fr, vi; every other language unkonwn.
  static LanguageEnum ToLanguage(std::string_view locale);
};

}  // namespace OriPlugin::Localization
