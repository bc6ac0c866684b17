#include "framework/security/SettingText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace OriPlugin::Security {
namespace {

TEST(SettingText, FormatsInTheInvariantNumberFormat) {
  EXPECT_EQ(SettingText::Format(true), "True");
  EXPECT_EQ(SettingText::Format(false), "False");
  EXPECT_EQ(SettingText::Format(std::int32_t{-120}), "-120");
  EXPECT_EQ(SettingText::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(SettingText::Format(1.5f), "1.5");
  EXPECT_EQ(SettingText::Format(0.1f), "0.1");
  EXPECT_EQ(SettingText::Format(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(SettingText::Format(1234567.0f), "1234567");
  EXPECT_EQ(SettingText::Format(123456789.0f), "1.234568E+08");
  EXPECT_EQ(SettingText::Format(1e20f), "1E+20");
  EXPECT_EQ(SettingText::Format(0.00001f), "1E-05");
  EXPECT_EQ(SettingText::Format(1e300), "1E+300");
  EXPECT_EQ(SettingText::ParseFloat(SettingText::Format(1e20f)), 1e20f);
  EXPECT_EQ(SettingText::Format(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(SettingText::Format(1234.5678), "1234.5678");
}

TEST(SettingText, ParsesBoolTexts) {
  const std::pair<std::string, std::optional<bool>> cases[] = {
      {"True", true}, {"false", false}, {"  TRUE\t", true}, {"fAlSe\n", false},
      {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"true1", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(SettingText::ParseBool(text), value);
  }
}

TEST(SettingText, ParsesIntegerTexts) {
  const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
      {"120", 120}, {" -7 ", -7}, {"+42", 42}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt}, {"12a", std::nullopt}, {"1.0", std::nullopt}, {"", std::nullopt},
      {"+-1", std::nullopt}, {"--1", std::nullopt}, {"+", std::nullopt}, {"1 2", std::nullopt},
      {"1,000", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(SettingText::ParseInt(text), value);
  }
  EXPECT_EQ(SettingText::ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(SettingText::ParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(SettingText::ParseLong("12a"), std::nullopt);
}

TEST(SettingText, ParsesFloatTexts) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"1.5", 1.5}, {" -0.25 ", -0.25}, {"+2", 2.0}, {"1e3", 1000.0}, {"1.5E-2", 0.015}, {"1,234.5", 1234.5},
      {"1,234,567", 1234567.0}, {".5", 0.5}, {"5.", 5.0},
      {"1,5", 15.0},  // "," is a group separator in the invariant format, never a decimal point
      {"1.2.3", std::nullopt}, {"1.5,0", std::nullopt}, {",5", std::nullopt}, {"abc", std::nullopt},
      {"", std::nullopt}, {"+-1", std::nullopt}, {"1e", std::nullopt}, {"0x1p3", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(SettingText::ParseDouble(text), value);
    const auto single = SettingText::ParseFloat(text);
    ASSERT_EQ(single.has_value(), value.has_value());
    if (value) {
      EXPECT_EQ(*single, static_cast<float>(*value));
    }
  }
}

TEST(SettingText, NonFiniteValuesRoundTrip) {
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(SettingText::ParseFloat(SettingText::Format(value)), value);
  }
  EXPECT_TRUE(std::isnan(*SettingText::ParseDouble(SettingText::Format(std::nan("")))));
}

}  // namespace
}  // namespace OriPlugin::Security
