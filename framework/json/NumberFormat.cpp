#include "framework/json/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/json/NumberText.h"

namespace OriPlugin::Data::Json {
namespace {

NumberFormat& DeviceFormat() {
  static NumberFormat format;
  return format;
}

bool IsBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <class T>
std::optional<T> ParseIntegral(std::optional<std::string> ascii) {
  if (!ascii) return std::nullopt;
  T value{};
  auto result = std::from_chars(ascii->data(), ascii->data() + ascii->size(), value);
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

const NumberFormat& NumberFormat::Device() { return DeviceFormat(); }
void NumberFormat::SetDevice(NumberFormat format) { DeviceFormat() = std::move(format); }

std::string NumberFormat::Localize(std::string_view invariant) const {
  std::string out;
  for (char c : invariant) {
    if (c == '-')
      out += NegativeSign;
    else if (c == '+')
      out += PositiveSign;
    else if (c == '.')
      out += DecimalSeparator;
    else
      out += c;
  }
  return out;
}

std::string NumberFormat::FormatInteger(int64_t value) const {
  char buffer[detail::NumberTextSize];
  return Localize({buffer, detail::FormatInteger(value, buffer)});
}

std::string NumberFormat::FormatFloat(float value) const {
  if (std::isnan(value)) return NaNSymbol;
  if (std::isinf(value)) return value > 0 ? PositiveInfinitySymbol : NegativeInfinitySymbol;
  char buffer[detail::NumberTextSize];
  return Localize({buffer, detail::FormatGeneral(value, buffer)});
}

std::string NumberFormat::FormatDouble(double value) const {
  if (std::isnan(value)) return NaNSymbol;
  if (std::isinf(value)) return value > 0 ? PositiveInfinitySymbol : NegativeInfinitySymbol;
  char buffer[detail::NumberTextSize];
  return Localize({buffer, detail::FormatGeneral(value, 15, buffer)});
}

// The text as an invariant decimal ("-1234.5e6"), or nothing when it is not
// a number of this format.
std::optional<std::string> NumberFormat::Normalize(std::string_view text, bool allowFraction) const {
  text = Trim(text);
  std::string out;
  if (Consume(text, NegativeSign))
    out += '-';
  else
    Consume(text, PositiveSign);
  size_t digits = 0;
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      out += text.front();
      text.remove_prefix(1);
      ++digits;
    } else if (!(allowFraction && digits > 0 && Consume(text, GroupSeparator))) {
      break;
    }
  }
  if (allowFraction && Consume(text, DecimalSeparator)) {
    out += '.';
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1), ++digits) out += text.front();
  }
  if (digits == 0) return std::nullopt;
  if (allowFraction && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    out += 'e';
    if (Consume(text, NegativeSign))
      out += '-';
    else
      Consume(text, PositiveSign);
    size_t exponentDigits = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1), ++exponentDigits) out += text.front();
    if (exponentDigits == 0) return std::nullopt;
  }
  if (!text.empty()) return std::nullopt;
  return out;
}

std::optional<int32_t> NumberFormat::ParseInt(std::string_view text) const {
  return ParseIntegral<int32_t>(Normalize(text, false));
}

std::optional<int64_t> NumberFormat::ParseLong(std::string_view text) const {
  return ParseIntegral<int64_t>(Normalize(text, false));
}

template <class T>
std::optional<T> NumberFormat::ParseReal(std::string_view text) const {
  std::string_view trimmed = Trim(text);
  if (EqualsIgnoreCase(trimmed, NaNSymbol)) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoreCase(trimmed, PositiveInfinitySymbol)) return std::numeric_limits<T>::infinity();
  if (EqualsIgnoreCase(trimmed, NegativeInfinitySymbol)) return -std::numeric_limits<T>::infinity();
  std::optional<std::string> ascii = Normalize(trimmed, true);
  if (!ascii) return std::nullopt;
  if constexpr (std::is_same_v<T, float>)
    return detail::DecimalToFloat(*ascii);
  else
    return detail::DecimalToDouble(*ascii);
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) const { return ParseReal<float>(text); }
std::optional<double> NumberFormat::ParseDouble(std::string_view text) const { return ParseReal<double>(text); }

}  // namespace OriPlugin::Data::Json
