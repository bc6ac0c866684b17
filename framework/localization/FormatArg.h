#pragma once
// One argument of a localized text, kept with its type so that its format
// item can shape it: "{0:D3}" pads an integer to three digits, "{0:N2}"
// groups thousands and keeps two decimals, "{0:0.#}" is a custom pattern.
// Texts and bools ignore the format; floats without one take their shortest
// round-trip form (1234567.0f gives "1234567"). Numbers use the device's
// separators.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace OriPlugin::Localization {

class FormatArg {
 public:
  FormatArg(std::string text) : value_(std::move(text)) {}
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(const char* text) : value_(std::string(text)) {}
  FormatArg(char c) : value_(std::string(1, c)) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  template <std::signed_integral Int>
  FormatArg(Int value) : value_(static_cast<std::int64_t>(value)), bits_(sizeof(Int) * 8) {}
  template <std::unsigned_integral Int>
    requires(!std::same_as<Int, bool> && !std::same_as<Int, char>)
  FormatArg(Int value) : value_(static_cast<std::uint64_t>(value)), bits_(sizeof(Int) * 8) {}

  // The argument's text under the format after ":" (empty for none); none
  // when the format does not apply to its type ("{0:D}" on a float).
  std::optional<std::string> Format(std::string_view format) const;

 private:
  std::variant<std::string, bool, std::int64_t, std::uint64_t, float, double> value_;
  int bits_ = 64;  // an integer's width, for hexadecimal text of negative values
};

}  // namespace OriPlugin::Localization
