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

// A validated decimal text ("-12.5e3"): out of range gives nothing, too small
// to hold gives a signed zero.
std::optional<float> DecimalToFloat(std::string_view text);
std::optional<double> DecimalToDouble(std::string_view text);

}  // namespace OriPlugin::Data::Json::detail
