#include "framework/security/Utf8.h"

#include <gtest/gtest.h>

namespace OriPlugin::Security {
namespace {

// The same rule as the JSON text: one U+FFFD per maximal ill-formed part.
TEST(Utf8Test, SanitizeReplacesEachMaximalIllFormedPart) {
  const std::string r = "\xEF\xBF\xBD";
  EXPECT_EQ(Utf8::Sanitize("ok \xE4\xB8\xAD"), "ok \xE4\xB8\xAD");
  EXPECT_EQ(Utf8::Sanitize("\xE4\xB8" "x"), r + "x");
  EXPECT_EQ(Utf8::Sanitize("\xED\xA0\x80"), r + r + r);  // an encoded surrogate
  EXPECT_EQ(Utf8::Sanitize("\xC0\xAF"), r + r);
  EXPECT_EQ(Utf8::Sanitize("\xFF\xFE"), r + r);
}

TEST(Utf8Test, ToAsciiKeepsAsciiOnly) {
  EXPECT_EQ(Utf8::ToAscii("k\xC3\xA9y\xED\xA0\x80"), "k?y???");
}

}  // namespace
}  // namespace OriPlugin::Security
