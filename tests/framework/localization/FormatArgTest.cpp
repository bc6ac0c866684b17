// Format items shape numeric arguments as the general, standard and custom
// formats do; texts and bools ignore them.
#include "framework/localization/FormatArg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/json/NumberFormat.h"
#include "framework/localization/CompositeFormat.h"

namespace {

using OriPlugin::Data::Json::NumberFormat;
using OriPlugin::Localization::CompositeFormat;
using OriPlugin::Localization::FormatArg;

// The type of the initializer matters as much as its value: -1 as an int prints as eight hex
// digits, as a 64-bit integer as sixteen.
struct Case {
  const char* format;
  FormatArg arg;
  const char* text;
};

TEST(FormatArgTest, FormatItemsShapeNumbers) {
  // The number after the letter means different things. For D and X it is the least digit count,
  // so 5 with D3 gives 005 and 12345 stays whole; for N, F, P and E it counts decimals; for G it
  // counts significant digits. P multiplies by 100, so 0.256 becomes 25.6%. In custom patterns 0
  // forces a digit and # drops an unneeded one, so 0.5 with #.## gives ".5".
  const Case cases[] = {
      {"{0:D3}", 5, "005"},
      {"{0:D3}", -5, "-005"},
      {"{0:d}", 1234, "1234"},
      {"{0:D3}", 12345, "12345"},
      {"{0:N2}", 1234567, "1,234,567.00"},
      {"{0:N2}", 1234.5f, "1,234.50"},
      {"{0:N0}", -1234.5, "-1,235"},  // half-way values round away from zero
      {"{0:N}", 0.125, "0.13"},
      {"{0:F1}", 2.25, "2.3"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F2}", 0.1, "0.10"},
      {"{0:F1}", 0.05f, "0.1"},  // the float just above 0.05
      {"{0:F3}", 999.9996, "1000.000"},
      {"{0:F2}", 1e-10, "0.00"},
      {"{0:F2}", 1e20, "100000000000000000000.00"},
      {"{0:F}", 7, "7.00"},
      {"{0:X}", 255, "FF"},
      {"{0:x4}", 255, "00ff"},
      {"{0:X}", -1, "FFFFFFFF"},
      {"{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
      {"{0:P1}", 0.256, "25.6%"},
      {"{0:P0}", 3, "300%"},
      {"{0:E2}", 12345.0, "1.23E+004"},
      {"{0:E2}", 1.125, "1.13E+000"},
      {"{0:E1}", 9.96, "1.0E+001"},
      {"{0:E0}", 0.0, "0E+000"},
      {"{0:e}", 1.0, "1.000000e+000"},
      {"{0:G3}", 1234.5, "1.23E+03"},
      {"{0:G3}", 0.0012345, "0.00123"},
      {"{0:G2}", 99.5, "1E+02"},
      {"{0:G}", 0.5f, "0.5"},
      {"{0:0.00}", 3.14159, "3.14"},
      {"{0:0.##}", 2.5, "2.5"},
      {"{0:#,##0}", 1234567, "1,234,567"},
      {"{0:000}", 7, "007"},
      {"{0:0%}", 0.25, "25%"},
      {"{0:P}", 0.007, "0.70%"},
      {"{0:#.##}", 0.5, ".5"},
      {"{0:0.0 'pts'}", 9.75f, "9.8 pts"},
      {"{0,8:N1}", 1234.56, " 1,234.6"},
      {"{0:D3}", "ab", "ab"},
      {"{0:N2}", true, "True"},
  };
  // The result is an optional text, so a format that is refused shows up here as a mismatch.
  for (const Case& c : cases) EXPECT_EQ(CompositeFormat(c.format, {c.arg}), c.text) << c.format << " -> " << c.text;
}

// Without a format item floats take their shortest round-trip text, fixed-point
// up to their own digits (7 for float, 15 for double at least), then E+XX.
TEST(FormatArgTest, FloatsTakeTheirShortestRoundTripForm) {
  // One third as a float needs eight digits to read back, so it gives 0.33333334, where JSON text
  // stops at seven. 16777216 has eight digits of its own and stays fixed-point, while 1e15 has a
  // single one and takes the exponent.
  const Case cases[] = {
      {"{0}", 1234567.0f, "1234567"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", 1.0f / 3.0f, "0.33333334"},
      {"{0}", 16777216.0f, "16777216"},
      {"{0}", 1e20f, "1E+20"},
      {"{0}", 0.0001f, "0.0001"},
      {"{0}", 0.00001f, "1E-05"},
      {"{0}", -2.5f, "-2.5"},
      {"{0}", 0.1, "0.1"},
      {"{0}", 1.0 / 3.0, "0.3333333333333333"},
      {"{0}", 1e15, "1E+15"},
      {"{0}", 123456789012345.0, "123456789012345"},
      {"{0}", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {"{0:R}", 1.5, "1.5"},
      {"{0}", 0.0, "0"},
      {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {"{0}", -std::numeric_limits<float>::infinity(), "-Infinity"},
      {"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompositeFormat(c.format, {c.arg}), c.text) << c.text;
}

TEST(FormatArgTest, AFormatThatDoesNotApplyFailsTheText) {
  // D and X want an integer, so even the whole number 2.0f is refused. The other cases fail on the
  // format itself: an unknown letter, a # after a 0, and a quote that is never closed. No partial
  // text comes back.
  for (const auto& [format, arg] : {std::pair<const char*, FormatArg>{"{0:D3}", 1.5}, {"{0:X}", 2.0f},
                                    {"{0:Q}", 5}, {"{0:0#}", 5}, {"{0:'open}", 5}})
    EXPECT_EQ(CompositeFormat(format, {arg}), std::nullopt) << format;
}

TEST(FormatArgTest, NumbersUseTheDeviceSeparators) {
  NumberFormat vi;
  vi.DecimalSeparator = ",";
  vi.GroupSeparator = ".";
  NumberFormat::SetDevice(vi);
  // N2 uses both separators and the plain float only the decimal one; D2 pads with zeros and needs
  // neither.
  EXPECT_EQ(CompositeFormat("{0:N2}|{1}|{2:D2}", {1234.5, 0.25f, 7}), "1.234,50|0,25|07");
  // The setting is shared by the whole process. EXPECT_EQ above does not leave the test on a
  // mismatch, so this line still runs after one.
  NumberFormat::SetDevice(NumberFormat::EnUs());
}

}  // namespace
