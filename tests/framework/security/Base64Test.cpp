/*
 * Checks Base64 in both directions: standard vectors with each padding length, all byte values,
 * and decoding that skips white space but throws DecryptError on malformed text.
 */
#include "framework/security/Base64.h"

#include <gtest/gtest.h>

#include "framework/security/SecurityError.h"

namespace OriPlugin::Security {
namespace {

TEST(Base64, Rfc4648Vectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(AsText(Base64::Decode(encoded)), plain);
  }
}

TEST(Base64, AllByteValuesRoundTripWithTheStandardAlphabet) {
  Bytes all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  const std::string text = Base64::Encode(all);
  // Neither the URL-safe characters nor a line break may appear, although 256 bytes make 344
  // characters, long enough for some encoders to wrap.
  EXPECT_EQ(text.find_first_of("-_\n"), std::string::npos);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, WhiteSpaceInsideIsIgnored) {
  EXPECT_EQ(AsText(Base64::Decode(" Zm9v\r\nYmFy\t")), "foobar");
  EXPECT_EQ(AsText(Base64::Decode("Zm8 =")), "fo");
}

TEST(Base64, MalformedTextIsRefused) {
  // "Zm9" is one character short of a group, "Zg==Zg==" has padding before the end, and "Zm-v"
  // uses the URL-safe alphabet.
  for (const char* text : {"Zm9", "Zm9vY", "Zm=v", "Z===", "====", "Zm9v====", "Zm-v", "Zm_v", "Zm9v\x01", "Zg==Zg==",
                           "Zm9\xC3\xA9"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Base64::Decode(text), DecryptError);
  }
}

}  // namespace
}  // namespace OriPlugin::Security
