/*
 * Checks how numbers turn into text and back under the device's number format, first with en-US
 * separators and then with a decimal comma. Conversions of a single value, such as ToString or
 * OptDouble on a scalar, follow the device, while the JSON text of a container keeps its point
 * whatever the device says. The format is one setting for the whole process, so a test that
 * changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/json/JToken.h"
#include "framework/json/NumberFormat.h"

namespace {
using namespace OriPlugin::Data::Json;

// A device set to a comma-decimal language; en-US again afterwards.
class GermanDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    NumberFormat german;
    german.DecimalSeparator = ",";
    german.GroupSeparator = ".";
    NumberFormat::SetDevice(german);
  }
  // Without this, tests that read Device() without setting it, such as EnUsTexts, could meet the
  // comma.
  void TearDown() override { NumberFormat::SetDevice(NumberFormat::EnUs()); }
};

TEST(NumberFormat, EnUsTexts) {
  const NumberFormat& f = NumberFormat::Device();
  EXPECT_EQ(f.FormatInteger(-42), "-42");
  EXPECT_EQ(f.FormatFloat(12345678.0f), "1.234568E+07");
  EXPECT_EQ(f.FormatFloat(2.5f), "2.5");
  EXPECT_EQ(f.FormatDouble(1e-5), "1E-05");
  // No ".0" is added here, unlike in JSON text, where the same double is written as 100000.0.
  EXPECT_EQ(f.FormatDouble(100000), "100000");
  EXPECT_EQ(f.FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(f.FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
  EXPECT_EQ(JDouble(3).ToString(), "3");
  EXPECT_EQ(JDouble(3).OptString(), "3");
}

TEST(NumberFormat, EnUsParsing) {
  const NumberFormat& f = NumberFormat::Device();
  EXPECT_EQ(f.ParseInt(" +17 "), 17);
  EXPECT_EQ(f.ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(f.ParseInt("2147483648"), std::nullopt);
  // Group separators are accepted when parsing a double, as in "1,234,567.25" below, but not for
  // integers.
  EXPECT_EQ(f.ParseInt("1,000"), std::nullopt);
  EXPECT_EQ(f.ParseInt("1 2"), std::nullopt);
  EXPECT_EQ(f.ParseInt(""), std::nullopt);
  EXPECT_EQ(f.ParseInt("-"), std::nullopt);
  EXPECT_EQ(f.ParseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(f.ParseDouble("1,234,567.25"), 1234567.25);
  EXPECT_EQ(f.ParseDouble("-.5"), -0.5);
  EXPECT_EQ(f.ParseDouble("5."), 5.0);
  EXPECT_EQ(f.ParseDouble(" 1.5E+3 "), 1500.0);
  EXPECT_EQ(f.ParseDouble("1e"), std::nullopt);
  EXPECT_EQ(f.ParseDouble(",5"), std::nullopt);
  // A value too large for the type fails to parse, while one too small, as on the next line,
  // quietly becomes 0.
  EXPECT_EQ(f.ParseDouble("1e999"), std::nullopt);
  EXPECT_EQ(f.ParseDouble("1e-999"), 0.0);
  EXPECT_EQ(f.ParseFloat("1e39"), std::nullopt);
  EXPECT_EQ(f.ParseDouble("0x10"), std::nullopt);
  EXPECT_EQ(f.ParseDouble("inf"), std::nullopt);
  EXPECT_TRUE(std::isnan(*f.ParseDouble("nan")));
  EXPECT_EQ(f.ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
}

TEST_F(GermanDevice, SingleValueTextsFollowTheDevice) {
  EXPECT_EQ(JFloat(2.5f).ToString(), "2,5");
  EXPECT_EQ(JDouble(-1.25e-7).OptString(), "-1,25E-07");
  // The point groups and the comma is the decimal mark here, so "1.234,5" is 1234.5.
  EXPECT_EQ(JString("1.234,5").OptDouble(0), 1234.5);
  EXPECT_EQ(JString("2,5").OptFloat(0), 2.5f);
  EXPECT_EQ(JString("2.5").OptInt(-1), -1);
  EXPECT_EQ(JString(" 12 ").OptInt(0), 12);
}

TEST_F(GermanDevice, JsonTextStaysEnUs) {
  JArray arr = JArray::Parse("[2.5,1e20,-3]");
  // If the device's comma got in, 2.5 would turn into "2,5" and read as two array elements.
  EXPECT_EQ(arr.ToString(), "[2.5,1E+20,-3]");
  EXPECT_EQ(arr.ToFormatString(), "[\n\t2.5,\n\t1E+20,\n\t-3\n]");
  EXPECT_EQ(arr[0].AsFloat(), 2.5f);
}

}  // namespace
