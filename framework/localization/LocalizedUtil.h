#pragma once
// The lookup of localized texts that screens and modules call:
// t("KEY") or t("KEY", 5, name) with composite formatting of the arguments.
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/FormatArg.h"

namespace OriPlugin::Localization {

class LocalizedUtil {
 public:
  static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";
  // One character of U+4E00 to U+9FA5.
  static constexpr std::string_view RegexChineseStr = "[\u4e00-\u9fa5]";

  static std::string t(std::string_view key);
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static std::string t(std::string_view key, const Args&... args) {
    return Lookup(key, {FormatArg(args)...});
  }
  static std::string ToLocalized(std::string_view key) { return t(key); }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static std::string ToLocalized(std::string_view key, const Args&... args) {
    return t(key, args...);
  }

  // "$$$" becomes CR LF.
  static std::string RecoverNewLine(std::string text);
  // CR LF, then a lone CR, then a lone LF become "$$$".
  static std::string ReplaceNewLine(std::string text);
  static bool ContainChinese(std::string_view text);

 private:
  static std::string Lookup(std::string_view key, const std::vector<FormatArg>& args);
};

}  // namespace OriPlugin::Localization
