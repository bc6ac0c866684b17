#pragma once
// The texts of typed stored settings. Numbers are always written and read
// in the invariant (en-US) number format, whatever the device's locale, so a
// value reads back the same after the player changes language or region.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OriPlugin::Security {

class SettingText {
 public:
  static std::string Format(bool value);           // "True" or "False"
  static std::string Format(std::int32_t value);
  static std::string Format(std::int64_t value);
  static std::string Format(float value);          // general form, at most 7 significant digits
  static std::string Format(double value);         // general form, at most 15 significant digits

  // "true" or "false" in any letter case, surrounding white space allowed.
  static std::optional<bool> ParseBool(std::string_view text);
  // Decimal digits with an optional leading sign; surrounding white space allowed.
  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  // Sign, "," group separators in the integral part, "." decimal point and
  // an exponent; surrounding white space allowed.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace OriPlugin::Security
