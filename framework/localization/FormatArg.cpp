/*
 * Turns one typed argument and its format text into a string. Format picks the route by the stored
 * type; a finite number tries a standard letter code first, then a custom pattern, and gives none
 * if neither fits. Apart from the shortest round-trip form, reals are expanded to exact decimal
 * digits and rounded there, so no binary arithmetic disturbs a tie. Fixed-point routes meet in
 * Digits and Layout, while exponent forms end in Scientific.
 */
#include "framework/localization/FormatArg.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/json/NumberFormat.h"

namespace OriPlugin::Localization {
namespace {

using Data::Json::NumberFormat;

// A number as the layouts below need it: sign, integral digits (no leading
// zeros, "" for zero) and fraction digits.
struct Digits {
  // Held apart from the digits, so a value rounded to zero keeps its sign: -0.001 under "F2" gives
  // "-0.00".
  bool negative = false;
  std::string whole;
  std::string fraction;
};

struct FormatCode {
  char kind = 0;                  // upper-case standard letter; 0 for none
  bool lower = false;             // the letter was lower case
  std::optional<int> precision;   // the digits after the letter
};

// "D3" is a standard format; anything else not empty is a custom pattern.
std::optional<FormatCode> StandardCode(std::string_view format) {
  if (format.empty()) return FormatCode{};
  const char letter = format[0];
  // Any letter passes here, known or not. The switches in StandardInteger and StandardReal refuse
  // those they do not handle, so "Q0" gives none and is not tried as a pattern.
  if (!std::isalpha(static_cast<unsigned char>(letter)) || format.size() > 3) return std::nullopt;
  FormatCode code{static_cast<char>(std::toupper(static_cast<unsigned char>(letter))), std::islower(letter) != 0, {}};
  if (format.size() == 1) return code;
  int precision = 0;
  const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
  // The number must use up the rest of the text; otherwise the format goes on to ParsePattern.
  if (error != std::errc() || end != format.data() + format.size()) return std::nullopt;
  code.precision = precision;
  return code;
}

// |value| as exact decimal digits: value = 0.digits x 10^point, no leading
// or trailing zeros ("" for zero).
struct Exact {
  std::string digits;
  int point = 0;
};

// 12.5 gives "125" with point 2. 0.0625 is written "0.0625...", so the joined digits start as
// "00625" with point 1; dropping two leading zeros leaves "625" and point -1.
Exact ExactDigits(double value) {
  std::array<char, 1500> buffer{};  // 309 integral digits and 1074 fraction digits at most
  // No double has more than 1074 binary fraction places, and each needs one decimal place, so this
  // precision writes the value without rounding.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, 1074);
  std::string text(buffer.data(), result.ptr);
  const size_t dot = text.find('.');
  Exact out{text.substr(0, dot) + text.substr(dot + 1), static_cast<int>(dot)};
  const size_t first = out.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  out.digits.erase(0, first);
  out.point -= static_cast<int>(first);
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  return out;
}

// Keeps the first `keep` digits, rounding half away from zero.
Exact RoundTo(Exact e, int keep) {
  // A negative count means the value is below a tenth of the last kept unit, so it is zero. A
  // count of 0 is different: the first digit can still round up to 1.
  if (keep < 0) return {};
  if (static_cast<size_t>(keep) >= e.digits.size()) return e;
  // One digit decides because the digits are exact: a 5 is either a true tie or above it, and both
  // go up.
  const bool up = e.digits[static_cast<size_t>(keep)] >= '5';
  e.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // The carry runs left through nines. "995" with point 2, cut to two digits, becomes "00", then
    // "100" with point 3; the trailing zeros go and "1" stands for 100.
    int i = keep - 1;
    for (; i >= 0 && e.digits[static_cast<size_t>(i)] == '9'; --i) e.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
      ++e.digits[static_cast<size_t>(i)];
    } else {
      e.digits.insert(0, 1, '1');
      ++e.point;
    }
  }
  // Restores the rule of no trailing zeros, which a carry or the cut may have broken.
  const size_t last = e.digits.find_last_not_of('0');
  if (last == std::string::npos) return {};
  e.digits.erase(last + 1);
  return e;
}

// A finite value times 10^scale, rounded to `decimals` fraction digits.
Digits FixedDigits(double value, int decimals, int scale = 0) {
  Exact e = ExactDigits(value);
  // Scaling moves the point and leaves the digits alone. Zero must keep point 0, or a percent
  // would show "00" as its integral part.
  e.point += e.digits.empty() ? 0 : scale;
  // The digits kept are counted from the first significant one: 12.5 with no decimals keeps 2 + 0
  // digits and gives 13.
  e = RoundTo(e, e.point + decimals);
  Digits out{std::signbit(value), "", ""};
  // Read again after rounding, as a carry may have moved the point. For 0.0625 with three decimals
  // the digits are "63" and the point -1, so the integral part is empty and the fraction is "0" +
  // "63".
  const auto point = static_cast<size_t>(std::max(e.point, 0));
  out.whole = e.digits.substr(0, std::min(point, e.digits.size()));
  // Puts back zeros that ExactDigits dropped: 1200 is "12" with point 4.
  out.whole.append(point - out.whole.size(), '0');
  if (e.point < 0) out.fraction.assign(static_cast<size_t>(-e.point), '0');
  if (point < e.digits.size()) out.fraction += e.digits.substr(point);
  out.fraction.resize(static_cast<size_t>(decimals), '0');
  return out;
}

Digits IntegerDigits(bool negative, std::uint64_t magnitude, int decimals) {
  Digits out{negative, magnitude == 0 ? "" : std::to_string(magnitude), std::string(static_cast<size_t>(decimals), '0')};
  return out;
}

std::string Grouped(const std::string& whole, const NumberFormat& nf) {
  std::string out;
  for (size_t i = 0; i < whole.size(); ++i) {
    // Counts from the right end, so "1234567" is split before its second and fifth digits.
    if (i > 0 && (whole.size() - i) % 3 == 0) out += nf.GroupSeparator;
    out += whole[i];
  }
  return out;
}

// Sign, integral part padded to `minWhole` digits, grouping, fraction.
std::string Layout(const Digits& d, size_t minWhole, bool group, const NumberFormat& nf) {
  std::string whole = d.whole;
  // Padding comes before grouping so that the added zeros are grouped too: 12 under "0,000"
  // becomes 0, the separator and 012.
  if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
  std::string out = d.negative ? nf.NegativeSign : "";
  out += group ? Grouped(whole, nf) : whole;
  if (!d.fraction.empty()) out += nf.DecimalSeparator + d.fraction;
  return out;
}

// d.ddd followed by E and the signed exponent of at least `expDigits` digits.
std::string Scientific(const std::string& mantissa, int exponent, bool lower, int expDigits, const NumberFormat& nf) {
  std::string exp = std::to_string(std::abs(exponent));
  if (exp.size() < static_cast<size_t>(expDigits)) exp.insert(0, static_cast<size_t>(expDigits) - exp.size(), '0');
  std::string out;
  // Callers build the mantissa with a plain "-" and "."; only here do they become the device's
  // texts.
  for (char c : mantissa) {
    if (c == '-') out += nf.NegativeSign;
    else if (c == '.') out += nf.DecimalSeparator;
    else out += c;
  }
  return out + (lower ? "e" : "E") + (exponent < 0 ? nf.NegativeSign : nf.PositiveSign) + exp;
}

// d.ddd (`precision` decimals) and the exponent, rounded half away from zero.
std::string ScientificText(double value, int precision, bool lower, int expDigits, const NumberFormat& nf) {
  // The digit before the point counts as well, hence precision + 1. 99.5 with one decimal carries
  // to "1" with point 3, which gives mantissa "1.0" and exponent 2.
  const Exact e = RoundTo(ExactDigits(value), precision + 1);
  std::string digits = e.digits.empty() ? "0" : e.digits;
  digits.resize(static_cast<size_t>(precision) + 1, '0');
  std::string mantissa = (std::signbit(value) ? "-" : "") + digits.substr(0, 1);
  if (precision > 0) mantissa += "." + digits.substr(1);
  return Scientific(mantissa, e.digits.empty() ? 0 : e.point - 1, lower, expDigits, nf);
}

// The general format: fixed-point while the exponent lies in -5 < e <
// maxDigits, else scientific with a two-digit exponent. `digits` are the
// significant digits (no point), `exponent` the power of ten of the first.
std::string General(bool negative, std::string digits, int exponent, int maxDigits, bool lower,
                    const NumberFormat& nf) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // 0.00015 has exponent -4 and stays fixed-point; 0.000015 has -5 and turns scientific.
  if (exponent >= maxDigits || exponent <= -5) {
    std::string mantissa = (negative ? "-" : "") + digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    return Scientific(mantissa, exponent, lower, 2, nf);
  }
  Digits d{negative, "", ""};
  if (exponent < 0) {
    // The first digit stands -exponent places after the point: "15" with exponent -3 becomes
    // "0015".
    d.fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const size_t wholeSize = static_cast<size_t>(exponent) + 1;
    // Trailing zeros were dropped above, so 1200 arrives as "12" with exponent 3 and needs two of
    // them back.
    if (digits.size() < wholeSize) digits.append(wholeSize - digits.size(), '0');
    d.whole = digits.substr(0, wholeSize);
    d.fraction = digits.substr(wholeSize);
  }
  return Layout(d, 1, false, nf);
}

// The general format of a value: its shortest round-trip digits (of its own
// type) when no precision is given, fixed-point up to the larger of their
// count and `shortestMax`; else rounded to `precision` digits.
template <class T>
std::string GeneralOf(T value, std::optional<int> precision, int shortestMax, bool lower, const NumberFormat& nf) {
  // A precision of 0 counts as none and takes the shortest form.
  if (precision && *precision > 0) {
    const Exact e = RoundTo(ExactDigits(value), *precision);
    // Zero has no first digit to give an exponent, so it is laid out directly, as "0".
    if (e.digits.empty()) return Layout({std::signbit(value), "", ""}, 1, false, nf);
    // Exact puts the point before the first digit and an exponent counts from after it, hence the
    // 1 taken off.
    return General(std::signbit(value), e.digits, e.point - 1, *precision, lower, nf);
  }
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the fewest digits that read back as the same T, so a
  // float must not be widened to double before this call.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  std::string text(buffer.data(), result.ptr);
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  const size_t e = text.find('e');
  std::string digits = text.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  // 16777216.0f needs eight digits and stays fixed-point, while 1e7f has one digit, falls under
  // the limit of 7 and becomes "1E+07".
  const int maxDigits = std::max(static_cast<int>(digits.size()), shortestMax);
  return General(negative, digits, std::stoi(text.substr(e + 1)), maxDigits, lower, nf);
}

// A custom pattern: literal text around one run of "0" (digit always shown),
// "#" (digit when significant), "," (grouping) and one "."; "%" anywhere in
// the literals shows the value times 100. Quoted text is literal.
struct Pattern {
  std::string prefix, suffix;
  size_t minWhole = 0, minFraction = 0, maxFraction = 0;
  bool group = false, percent = false;
};

std::optional<Pattern> ParsePattern(std::string_view format) {
  Pattern p;
  enum { Before, Number, After } where = Before;
  bool inFraction = false;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // A comma before the run or after its end is literal text. Digits other than 0 are literals
    // too.
    const bool placeholder = c == '0' || c == '#' || c == '.' || (c == ',' && where == Number);
    if (placeholder) {
      // Only one run is allowed, so "0-0" gives none.
      if (where == After) return std::nullopt;
      where = Number;
      if (c == '.') {
        if (inFraction) return std::nullopt;
        inFraction = true;
      } else if (c == ',') {
        if (inFraction) return std::nullopt;
        p.group = true;
      } else if (inFraction) {
        ++p.maxFraction;
        // The last "0" sets the minimum: "0.0#" shows one or two decimals, "0.#0" always two.
        if (c == '0') p.minFraction = p.maxFraction;
      } else if (c == '0') {
        ++p.minWhole;
      } else if (p.minWhole > 0) {
        return std::nullopt;  // "0#" is not a pattern this system writes
      }
      continue;
    }
    if (where == Number) where = After;
    std::string& literal = where == Before ? p.prefix : p.suffix;
    if (c == '%') p.percent = true;
    if (c == '\'' || c == '"') {
      // Jumps past the closing quote, so a "0" or "%" inside has no special meaning; the escape
      // below does the same for one character.
      const size_t close = format.find(c, i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      literal += format.substr(i + 1, close - i - 1);
      i = close;
    } else if (c == '\\' && i + 1 < format.size()) {
      literal += format[++i];
    } else {
      literal += c;
    }
  }
  if (where == Before) return std::nullopt;
  return p;
}

// The fraction arrives with maxFraction digits and loses zeros only down to minFraction: 2.5 under
// "0.0##" comes as "500" and leaves as "5".
std::string ApplyPattern(const Pattern& p, Digits d, const NumberFormat& nf) {
  while (d.fraction.size() > p.minFraction && d.fraction.back() == '0') d.fraction.pop_back();
  return p.prefix + Layout(d, p.minWhole, p.group, nf) + p.suffix;
}

class NumberText {
 public:
  explicit NumberText(const NumberFormat& nf) : nf_(nf) {}

  // The sign and the absolute value come separately, so the whole range of both 64-bit types fits.
  // The width in bits matters only for "X".
  std::optional<std::string> Integer(bool negative, std::uint64_t magnitude, int bits, std::string_view format) const {
    if (auto code = StandardCode(format)) return StandardInteger(negative, magnitude, bits, *code);
    auto pattern = ParsePattern(format);
    if (!pattern) return std::nullopt;
    Digits d = IntegerDigits(negative, magnitude, static_cast<int>(pattern->maxFraction));
    // Appending two zeros multiplies by 100 without overflow. Zero has no digits and must stay
    // empty, or it would show as "00".
    if (pattern->percent && !d.whole.empty()) d.whole += "00";
    return ApplyPattern(*pattern, d, nf_);
  }

  template <class T>
  std::optional<std::string> Real(T value, std::string_view format) const {
    // NaN and infinities have no digits to expand, so they leave before any format is read, even
    // one that does not apply.
    if (std::isnan(value)) return nf_.NaNSymbol;
    if (std::isinf(value)) return value > 0 ? nf_.PositiveInfinitySymbol : nf_.NegativeInfinitySymbol;
    if (auto code = StandardCode(format)) return StandardReal(value, *code);
    auto pattern = ParsePattern(format);
    if (!pattern) return std::nullopt;
    return ApplyPattern(*pattern, FixedDigits(value, static_cast<int>(pattern->maxFraction), pattern->percent ? 2 : 0), nf_);
  }

 private:
  std::optional<std::string> StandardInteger(bool negative, std::uint64_t magnitude, int bits,
                                             const FormatCode& s) const {
    const int precision = s.precision.value_or(-1);
    switch (s.kind) {
      case 0:
      case 'G':
        // All digits are kept when they fit the precision. Otherwise the value goes through a
        // double and is rounded: 12345 under "G3" gives "1.23E+04", with the device's separator
        // and sign.
        if (precision <= 0 || std::to_string(magnitude).size() <= static_cast<size_t>(precision))
          return Layout(IntegerDigits(negative, magnitude, 0), 1, false, nf_);
        return GeneralOf(Signed(negative, magnitude), precision, 0, s.lower, nf_);
      // Precision is a minimum digit count that leaves out the sign: -5 under "D3" is "-005".
      case 'D': return Layout(IntegerDigits(negative, magnitude, 0), static_cast<size_t>(std::max(precision, 1)), false, nf_);
      case 'X': return Hex(negative, magnitude, bits, std::max(precision, 1), s.lower);
      case 'N':
      case 'F': return Layout(IntegerDigits(negative, magnitude, precision < 0 ? 2 : precision), 1, s.kind == 'N', nf_);
      case 'P': {
        Digits d = IntegerDigits(negative, magnitude, precision < 0 ? 2 : precision);
        if (!d.whole.empty()) d.whole += "00";
        return Layout(d, 1, true, nf_) + "%";
      }
      case 'E': return ScientificText(Signed(negative, magnitude), precision < 0 ? 6 : precision, s.lower, 3, nf_);
      default: return std::nullopt;
    }
  }

  template <class T>
  std::optional<std::string> StandardReal(T value, const FormatCode& s) const {
    const int precision = s.precision.value_or(-1);
    const int decimals = precision < 0 ? 2 : precision;
    constexpr int shortestMax = std::is_same_v<T, float> ? 7 : 15;
    switch (s.kind) {
      case 0:
      // "R" ignores its precision and letter case, so its exponent letter is always "E".
      case 'R': return GeneralOf(value, std::nullopt, shortestMax, false, nf_);
      case 'G': return GeneralOf(value, s.precision, shortestMax, s.lower, nf_);
      case 'N':
      case 'F': return Layout(FixedDigits(value, decimals), 1, s.kind == 'N', nf_);
      // The scale of 2 shifts the decimal point, avoiding the rounding error of a multiplication
      // by 100.
      case 'P': return Layout(FixedDigits(value, decimals, 2), 1, true, nf_) + "%";
      case 'E': return ScientificText(value, precision < 0 ? 6 : precision, s.lower, 3, nf_);
      default: return std::nullopt;
    }
  }

  static double Signed(bool negative, std::uint64_t magnitude) {
    const auto value = static_cast<double>(magnitude);
    return negative ? -value : value;
  }

  // Negative values as the two's complement of their own width.
  static std::string Hex(bool negative, std::uint64_t magnitude, int bits, int minDigits, bool lower) {
    // For -1 in 8 bits the complement sets all 64 bits and the mask leaves FF. The mask is skipped
    // at 64 bits, where the shift would be undefined.
    std::uint64_t bitsValue = negative ? ~magnitude + 1 : magnitude;
    if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
    std::array<char, 20> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bitsValue, 16);
    std::string text(buffer.data(), result.ptr);
    if (!lower) std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    if (text.size() < static_cast<size_t>(minDigits)) text.insert(0, static_cast<size_t>(minDigits) - text.size(), '0');
    return text;
  }

  // Only a reference is held, so the NumberFormat must outlive this object.
  const NumberFormat& nf_;
};

}  // namespace

std::optional<std::string> FormatArg::Format(std::string_view format) const {
  const NumberText numbers(NumberFormat::Device());
  return std::visit(
      [&](const auto& value) -> std::optional<std::string> {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          // The sign is removed in unsigned arithmetic, because negating the smallest int64_t
          // would overflow; this way it gives 2^63.
          const auto magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
          return numbers.Integer(value < 0, magnitude, bits_, format);
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
          return numbers.Integer(false, value, bits_, format);
        } else {
          return numbers.Real(value, format);
        }
      },
      value_);
}

}  // namespace OriPlugin::Localization
