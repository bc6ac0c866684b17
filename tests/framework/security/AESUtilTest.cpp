/*
 * Pins down the AES-CBC text and byte forms of AESUtil: plain bytes are filled up with zeros to a
 * whole block, enciphered and written as Base64, and deciphering runs the same steps backwards and
 * trims the zeros at the end. Published vectors check the cipher itself, and the later tests check
 * padding, UTF-8 handling, key lengths and errors. Tests that need no special key share kKey and
 * kIv, both 16 bytes long.
 */
#include "framework/security/AESUtil.h"

#include <gtest/gtest.h>

#include "framework/security/Base64.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityError.h"
#include "tests/framework/security/SecurityTestSupport.h"

namespace OriPlugin::Security {
namespace {

using TestSupport::FromHex;
using TestSupport::HexText;

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

// NIST SP 800-38A, F.2: four whole blocks, so zero padding adds nothing and
// the trimmed plain text is the vector's own.
TEST(AESUtil, Sp80038aCbcVectors) {
  const std::string plain =
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
  const std::string iv = HexText("000102030405060708090a0b0c0d0e0f");
  const std::pair<std::string, std::string> cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
       "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const auto& [key, cipher] : cases) {
    SCOPED_TRACE(key);
    const std::string base64 = Base64::Encode(FromHex(cipher));
    // Even the byte form returns Base64, held as bytes, so AsText turns it back into text for the
    // comparison.
    EXPECT_EQ(AsText(AESUtil::Encrypt(ByteView(FromHex(plain)), HexText(key), iv)), base64);
    EXPECT_EQ(AESUtil::Decrypt(AsBytes(base64), HexText(key), iv), FromHex(plain));
  }
}

TEST(AESUtil, LengthsFollowZeroPadding) {
  // Base64 writes four characters for each three bytes begun: 17 bytes are padded to 32, which
  // take eleven groups or 44 characters. Sixteen bytes are already a whole block, gain no padding
  // and give 24.
  const std::pair<size_t, size_t> cases[] = {{0, 0}, {1, 24}, {15, 24}, {16, 24}, {17, 44}, {32, 44}, {33, 64}};
  for (const auto& [plain, base64] : cases) {
    SCOPED_TRACE(plain);
    const std::string text(plain, 'x');
    const std::string cipher = AESUtil::Encrypt(text, kKey, kIv);
    EXPECT_EQ(cipher.size(), base64);
    EXPECT_EQ(AESUtil::Decrypt(cipher, kKey, kIv), text);
  }
}

TEST(AESUtil, ZeroPaddingIsPlainZeroBytes) {
  const std::string padded = std::string("abc") + std::string(13, '\0');
  EXPECT_EQ(AESUtil::Encrypt("abc", kKey, kIv), AESUtil::Encrypt(padded, kKey, kIv));
}

TEST(AESUtil, TrailingZerosAreTrimmed) {
  const std::string withNuls = std::string("hi") + std::string(2, '\0');
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(withNuls, kKey, kIv), kKey, kIv), "hi");
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string(16, '\0'), kKey, kIv), kKey, kIv), "");
  // The length 3 is needed because a constructor given only the literal would stop at the zero
  // byte.
  const std::string inner = std::string("a\0b", 3);  // only the end is trimmed
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(inner, kKey, kIv), kKey, kIv), inner);
}

TEST(AESUtil, TextFormsAreUtf8) {
  const std::string text = "五子棋 Gomoku";
  const std::string cipher = AESUtil::Encrypt(text, kKey, kIv);
  EXPECT_EQ(AESUtil::Decrypt(cipher, kKey, kIv), text);
  EXPECT_EQ(AsText(AESUtil::Encrypt(AsBytes(text), kKey, kIv)), cipher);
  // Invalid UTF-8 in the plain bytes comes back as U+FFFD in the text form only.
  const std::string broken = AESUtil::Encrypt(std::string("a\xFF" "b"), kKey, kIv);
  // 0xFF cannot occur in UTF-8, so the text form replaces it with the three bytes EF BF BD. The
  // literals are split because "b" would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(AESUtil::Decrypt(broken, kKey, kIv), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(AESUtil::Decrypt(AsBytes(broken), kKey, kIv), Bytes({'a', 0xFF, 'b'}));
}

TEST(AESUtil, KeyLengthsCountUtf8Bytes) {
  const std::string eightTwoByteLetters = "éééééééé";  // 16 bytes
  const std::string cipher = AESUtil::Encrypt("x", eightTwoByteLetters, kIv);
  EXPECT_EQ(AESUtil::Decrypt(cipher, eightTwoByteLetters, kIv), "x");
  // Nine of the two-byte letters are 18 bytes, so the limit is on bytes and a count of characters
  // would mislead. Lengths of 15, 17 and 33 miss the allowed 16, 24 and 32 as well.
  const std::string badKeys[] = {"", "0123456789abcde", "0123456789abcdef0", "ééééééééé", std::string(33, 'k')};
  for (const std::string& key : badKeys) {
    SCOPED_TRACE(key);
    EXPECT_THROW(AESUtil::Encrypt("x", key, kIv), SecurityError);
    EXPECT_THROW(AESUtil::Decrypt("", key, kIv), SecurityError);
  }
  for (const std::string& key : {std::string(24, 'k'), std::string(32, 'k')}) {
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt("x", key, kIv), key, kIv), "x");
  }
  EXPECT_THROW(AESUtil::Encrypt("x", kKey, "0123456789abcde"), SecurityError);
  EXPECT_THROW(AESUtil::Encrypt("x", kKey, "0123456789abcdef0"), SecurityError);
}

TEST(AESUtil, UndecipherableTextsAreDecryptErrors) {
  const std::string fifteenBytes = Base64::Encode(Bytes(15, 1));
  const std::string seventeenBytes = Base64::Encode(Bytes(17, 1));
  // The first two texts fail as Base64. The other two decode, but 15 and 17 bytes are no whole
  // number of 16-byte blocks.
  for (const std::string& text : {std::string("not base64!"), std::string("QUJD="), fifteenBytes, seventeenBytes}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(AESUtil::Decrypt(text, kKey, kIv), DecryptError);
  }
}

TEST(AESUtil, WrongKeyGivesOtherBytesNotAnError) {
  const std::string cipher = AESUtil::Encrypt("secret value", kKey, kIv);
  // Zero padding carries nothing to check, so a wrong key raises no exception and the caller gets
  // noise instead.
  EXPECT_NE(AESUtil::Decrypt(cipher, "fedcba9876543210", kIv), "secret value");
}

TEST(AESUtil, DefaultFormsUseTheAesKeyAsset) {
  const std::string cipher = AESUtil::DefaultEncrypt("120");
  EXPECT_EQ(cipher, AESUtil::Encrypt("120", AESKey::DefaultKey(), AESKey::DefaultIV()));
  EXPECT_EQ(AESUtil::DefaultDecrypt(cipher), "120");
  EXPECT_EQ(AESUtil::DefaultEncrypt(""), "");
  EXPECT_EQ(AESUtil::DefaultDecrypt(""), "");
}

}  // namespace
}  // namespace OriPlugin::Security
