#include "framework/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace OriPlugin::Data::Json::detail {
namespace {

// The parts of to_chars' scientific text ("-1.234500e+07"): the first digit,
// the fraction digits after the point, and the decimal exponent.
struct Scientific {
  bool negative;
  char first;
  const char* fraction;
  size_t fractionLength;
  int exponent;
};

Scientific Split(const char* sci, const char* end) {
  const char* e = end - 1;
  int exponent = 0, scale = 1;
  for (; *e != 'e'; --e, scale *= 10)
    if (*e != '+' && *e != '-') exponent += (*e - '0') * scale;
  if (e[1] == '-') exponent = -exponent;
  bool negative = *sci == '-';
  const char* first = sci + negative;
  const char* fraction = first[1] == '.' ? first + 2 : e;
  return {negative, *first, fraction, static_cast<size_t>(e - fraction), exponent};
}

// Writes the parts in the general format; trailing zeros dropped.
size_t WriteGeneral(Scientific parts, int digits, char* out) {
  char* o = out;
  if (parts.negative) *o++ = '-';
  const char* fraction = parts.fraction;
  size_t fractionLength = parts.fractionLength;
  while (fractionLength > 0 && fraction[fractionLength - 1] == '0') --fractionLength;
  int exponent = parts.exponent;
  if (exponent > -5 && exponent < digits) {
    if (exponent < 0) {
      *o++ = '0';
      *o++ = '.';
      for (int i = -1; i > exponent; --i) *o++ = '0';
      *o++ = parts.first;
      std::memcpy(o, fraction, fractionLength);
      o += fractionLength;
    } else {
      auto whole = static_cast<size_t>(exponent);  // digits of the whole part after the first
      *o++ = parts.first;
      for (size_t i = 0; i < whole; ++i) *o++ = i < fractionLength ? fraction[i] : '0';
      if (fractionLength > whole) {
        *o++ = '.';
        std::memcpy(o, fraction + whole, fractionLength - whole);
        o += fractionLength - whole;
      }
    }
    return static_cast<size_t>(o - out);
  }
  *o++ = parts.first;
  if (fractionLength > 0) {
    *o++ = '.';
    std::memcpy(o, fraction, fractionLength);
    o += fractionLength;
  }
  *o++ = 'E';
  *o++ = exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) *o++ = '0';
  o = std::to_chars(o, out + NumberTextSize, magnitude).ptr;
  return static_cast<size_t>(o - out);
}

// The shortest text that reads back, padded to `digits` digits, is the value
// rounded to `digits` digits whenever half an ulp is below half a unit of
// its last digit: the shortest text lies within half an ulp of the value.
// That holds for every normal double at 15 digits and most floats at 7, so
// the quick shortest conversion serves them and exact rounding the rest.
// A shortest text that is a power of ten may stand for a value just below
// it, whose digits lie on the finer grid of the decade below: exact rounding.
template <class T>
bool ShortestIsRounded(T value, const Scientific& shortest, int digits) {
  if (value == 0) return true;
  if (std::fabs(value) < std::numeric_limits<T>::min()) return false;  // subnormal: wider ulps
  if (shortest.first == '1' && shortest.fractionLength == 0) return false;
  int decimalExponent = shortest.exponent;
  int ulpExponent = std::ilogb(value) - std::numeric_limits<T>::digits + 1;  // 2^this is one ulp
  constexpr double Log10Of2 = 0.30102999566398120;
  return ulpExponent * Log10Of2 < decimalExponent - digits + 1 - 1e-9;
}

template <class T>
size_t General(T value, int digits, char* out) {
  char sci[NumberTextSize];
  const char* end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific).ptr;
  Scientific parts = Split(sci, end);
  if (static_cast<int>(parts.fractionLength) + 1 > digits || !ShortestIsRounded(value, parts, digits)) {
    end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, digits - 1).ptr;
    parts = Split(sci, end);
  }
  return WriteGeneral(parts, digits, out);
}

// Whether a text that failed as out of range was too big (not too small):
// the decimal position of its first significant digit plus its exponent.
bool TooBig(std::string_view text) {
  size_t i = text[0] == '-' ? 1 : 0;
  long magnitude = 0;
  bool seenPoint = false, seenDigit = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    char c = text[i];
    if (c == '.') {
      seenPoint = true;
    } else if (seenDigit || c != '0') {
      seenDigit = true;
      if (!seenPoint) ++magnitude;
    } else if (seenPoint) {
      --magnitude;
    }
  }
  long exponent = 0;
  if (i < text.size()) {
    ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

template <class T>
std::optional<T> DecimalTo(std::string_view text) {
  T value{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc()) return value;
  if (TooBig(text)) return std::nullopt;
  return text[0] == '-' ? -T(0) : T(0);
}

// Short decimals ("12.25", "5e-3"), whose digits fit a float exactly.
std::optional<float> ShortDecimalToFloat(std::string_view text) {
  size_t i = text[0] == '-' ? 1 : 0;
  uint32_t mantissa = 0;
  int digits = 0, scale = 0;
  bool point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    if (mantissa != 0 || text[i] != '0') ++digits;
    if (digits > ShortFloatDigits) return std::nullopt;
    mantissa = mantissa * 10 + static_cast<uint32_t>(text[i] - '0');
    if (point) --scale;
  }
  if (i < text.size()) {
    int exponent = 0;
    auto result = std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
    if (result.ec != std::errc() || exponent > ShortFloatScale || exponent < -ShortFloatScale) return std::nullopt;
    scale += exponent;
  }
  if (scale > ShortFloatScale || scale < -ShortFloatScale) return std::nullopt;
  return ShortDecimalFloat(mantissa, scale, text[0] == '-');
}

}  // namespace

size_t FormatGeneral(double value, int digits, char* out) { return General(value, digits, out); }
size_t FormatGeneral(float value, char* out) { return General(value, 7, out); }

size_t FormatDouble(double value, char* out) {
  size_t length = General(value, 15, out);
  // Near the top of the range the 15-digit text may round past the largest double.
  if (std::fabs(value) >= 1e308 && !DecimalToDouble(std::string_view(out, length))) return General(value, 17, out);
  return length;
}

size_t FormatInteger(int64_t value, char* out) {
  return static_cast<size_t>(std::to_chars(out, out + NumberTextSize, value).ptr - out);
}

std::optional<float> DecimalToFloat(std::string_view text) {
  if (std::optional<float> value = ShortDecimalToFloat(text)) return value;
  return DecimalTo<float>(text);
}
std::optional<double> DecimalToDouble(std::string_view text) { return DecimalTo<double>(text); }

}  // namespace OriPlugin::Data::Json::detail
