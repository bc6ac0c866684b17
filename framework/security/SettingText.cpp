#include "framework/security/SettingText.h"

#include <array>
#include <charconv>

namespace OriPlugin::Security {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

// from_chars takes "-" but not "+", and reads "-" itself; the sign is
// handled here so that "+-1" or "--1" never pass.
struct Signed {
  bool negative = false;
  std::string_view magnitude;
};

Signed SplitSign(std::string_view text) {
  Signed out{false, Trim(text)};
  if (!out.magnitude.empty() && (out.magnitude.front() == '+' || out.magnitude.front() == '-')) {
    out.negative = out.magnitude.front() == '-';
    out.magnitude.remove_prefix(1);
  }
  return out;
}

template <typename T, typename... Format>
std::optional<T> FromChars(const std::string& text, Format... format) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  const Signed number = SplitSign(text);
  if (number.magnitude.empty() || !IsDigit(number.magnitude.front())) return std::nullopt;
  return FromChars<Int>((number.negative ? "-" : "") + std::string(number.magnitude));
}

// Group separators count only between digits of the integral part.
std::string WithoutGroupSeparators(std::string_view magnitude) {
  std::string out;
  bool integral = true;
  for (char c : magnitude) {
    if (c == '.' || c == 'e' || c == 'E') integral = false;
    if (c == ',' && integral && !out.empty()) continue;
    out += c;
  }
  return out;
}

template <typename Float>
std::optional<Float> ParseFloating(std::string_view text) {
  const Signed number = SplitSign(text);
  if (number.magnitude.empty() || number.magnitude.front() == '+' || number.magnitude.front() == '-') {
    return std::nullopt;
  }
  return FromChars<Float>((number.negative ? "-" : "") + WithoutGroupSeparators(number.magnitude),
                          std::chars_format::general);
}

template <typename T, typename... Format>
std::string ToChars(T value, Format... format) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
  return {buffer.data(), result.ptr};
}

// The general format's exponent is upper-case ("1E+20"), as stored settings
// have always been written.
std::string General(double value, int digits) {
  std::string text = ToChars(value, std::chars_format::general, digits);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

std::string SettingText::Format(bool value) { return value ? "True" : "False"; }

std::string SettingText::Format(std::int32_t value) { return ToChars(value); }

std::string SettingText::Format(std::int64_t value) { return ToChars(value); }

std::string SettingText::Format(float value) { return General(value, 7); }

std::string SettingText::Format(double value) { return General(value, 15); }

std::optional<bool> SettingText::ParseBool(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (EqualsIgnoreCase(trimmed, "true")) return true;
  if (EqualsIgnoreCase(trimmed, "false")) return false;
  return std::nullopt;
}

std::optional<std::int32_t> SettingText::ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> SettingText::ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<float> SettingText::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> SettingText::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

}  // namespace OriPlugin::Security
