#pragma once
// Locale-free number texts shared by the JSON writer, the reader and the
// device number format.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace OriPlugin::Data::Json::detail {

// Room for any text below.
constexpr size_t NumberTextSize = 40;

// The general format with at most `digits` significant digits: fixed-point
// when the decimal exponent lies in -5 < e < digits, else d.dddE+XX; trailing
// zeros dropped. Finite values only; returns the length written.
size_t FormatGeneral(double value, int digits, char* out);
size_t FormatGeneral(float value, char* out);  // 7 digits of the float itself
// A double in the general format with 15 digits, or 17 where 15 would not
// read back as a finite double.
size_t FormatDouble(double value, char* out);
size_t FormatInteger(int64_t value, char* out);

// A decimal of at most ShortFloatDigits significant digits, mantissa ×
// 10^scale with |scale| ≤ ShortFloatScale: the mantissa and the power of ten
// are exact floats, so one float operation rounds it correctly.
constexpr int ShortFloatDigits = 7;
constexpr int ShortFloatScale = 10;
inline float ShortDecimalFloat(uint32_t mantissa, int scale, bool negative) {
  static constexpr float Powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  auto value = static_cast<float>(mantissa);
  value = scale < 0 ? value / Powers[-scale] : value * Powers[scale];
  return negative ? -value : value;
}

// A validated decimal text ("-12.5e3"): out of range gives nothing, too small
// to hold gives a signed zero.
std::optional<float> DecimalToFloat(std::string_view text);
std::optional<double> DecimalToDouble(std::string_view text);

}  // namespace OriPlugin::Data::Json::detail
