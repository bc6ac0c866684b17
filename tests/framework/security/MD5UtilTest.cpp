/*
 * Checks that MD5Util gives the same lower-case hex digest for text, bytes and a file, and how two
 * digests are compared. Expected values come from the RFC 1321 suite or from a second MD5Util call
 * on the same data. Each test that needs a file makes its own temporary folder.
 */
#include "framework/security/MD5Util.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace OriPlugin::Security {
namespace {

const std::pair<std::string, std::string> kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Util, Rfc1321SuiteAsTextBytesAndFile) {
  Gomoku::Test::TempDir dir;
  for (const auto& [text, digest] : kRfc1321) {
    SCOPED_TRACE(text);
    EXPECT_EQ(MD5Util::GetMD5(text), digest);
    EXPECT_EQ(MD5Util::GetMD5(AsBytes(text)), digest);
    const auto file = dir.Path() / "data";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // hashed. Each round overwrites the content of the one before.
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(MD5Util::GetMD5ForFile(file), digest);
  }
}

TEST(MD5Util, TextIsHashedAsUtf8) {
  // "中" is E4 B8 AD in UTF-8.
  const Bytes utf8 = {0xE4, 0xB8, 0xAD};
  EXPECT_EQ(MD5Util::GetMD5("中"), MD5Util::GetMD5(ByteView(utf8)));
}

TEST(MD5Util, FileLargerThanOneReadChunk) {
  Gomoku::Test::TempDir dir;
  // 204807 bytes, an odd number, so reading in chunks of an even size ends with a partly filled
  // one.
  const std::string big(200 * 1024 + 7, 'x');
  const auto file = dir.Path() / "big";
  std::ofstream(file, std::ios::binary) << big;
  EXPECT_EQ(MD5Util::GetMD5ForFile(file), MD5Util::GetMD5(big));
}

TEST(MD5Util, MissingFileIsAnError) {
  Gomoku::Test::TempDir dir;
  EXPECT_THROW(MD5Util::GetMD5ForFile(dir.Path() / "absent"), std::filesystem::filesystem_error);
}

TEST(MD5Util, EqualIgnoreCase) {
  const std::string digest = "900150983cd24fb0d6963f7d28e17f72";
  EXPECT_TRUE(MD5Util::EqualIgnoreCase(digest, "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase(digest, "900150983cd24fb0d6963f7d28e17f7"));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("a", "b"));
  // Two absent values are equal, but an absent one differs from an empty text.
  EXPECT_TRUE(MD5Util::EqualIgnoreCase(std::nullopt, std::nullopt));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase(std::nullopt, ""));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("", std::nullopt));
  // These are the UTF-8 bytes of é and É, which stay different.
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("\xC3\xA9", "\xC3\x89"));  // only ASCII letters fold
}

}  // namespace
}  // namespace OriPlugin::Security
