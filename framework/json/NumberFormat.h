#pragma once
// The device's number format: the texts that the tree gives for single values
// (ToString, OptString) and the lenient reading of numbers held as text
// (OptInt on "42"). en-US unless the device installs its own. JSON text never
// uses it: the reader and writer are always en-US, whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OriPlugin::Data::Json {

class NumberFormat {
 public:
  std::string DecimalSeparator = ".";
  std::string GroupSeparator = ",";
  std::string NegativeSign = "-";
  std::string PositiveSign = "+";
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";

  static NumberFormat EnUs() { return {}; }
  // The format in use (main thread); en-US until SetDevice.
  static const NumberFormat& Device();
  static void SetDevice(NumberFormat format);

  std::string FormatInteger(int64_t value) const;
  std::string FormatFloat(float value) const;    // general format, 7 significant digits
  std::string FormatDouble(double value) const;  // general format, 15 significant digits

  // Integers: surrounding white space and a leading sign.
  std::optional<int32_t> ParseInt(std::string_view text) const;
  std::optional<int64_t> ParseLong(std::string_view text) const;
  // Also a decimal separator, an exponent and group separators; NaN and the
  // infinity symbols. Texts beyond the type's range do not parse.
  std::optional<float> ParseFloat(std::string_view text) const;
  std::optional<double> ParseDouble(std::string_view text) const;

 private:
  std::string Localize(std::string_view invariant) const;
  template <class T>
  std::optional<T> ParseReal(std::string_view text) const;
  std::optional<std::string> Normalize(std::string_view text, bool allowFraction) const;
};

}  // namespace OriPlugin::Data::Json
