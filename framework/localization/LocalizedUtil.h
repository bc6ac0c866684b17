#pragma once
// The lookup of localized texts that screens and modules call:
// t("KEY") or t("KEY", 5, name) with composite formatting of the arguments.
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
    return Lookup(key, {ToText(args)...});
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

  // An argument's text form: texts as they are, bools "True"/"False",
  // numbers in decimal.
  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else {
      std::ostringstream out;
      out.imbue(std::locale::classic());
      out << value;
      return out.str();
    }
  }

 private:
  static std::string Lookup(std::string_view key, const std::vector<std::string>& args);
};

}  // namespace OriPlugin::Localization
