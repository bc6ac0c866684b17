/*
 * Covers DES in CBC mode with PKCS #7 padding, from the CbcCipher layer up to the text, byte and
 * default forms of DESUtil. The byte form returns the cipher bytes as they are, and the text form
 * wraps them in Base64. Keys and IVs are texts of eight characters, and bad ones raise
 * SecurityError, while input that cannot be deciphered raises DecryptError. One test checks the
 * missing provider in a child process, since a loaded provider stays loaded for the tests that
 * follow.
 */
#include "framework/security/DESUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/security/Base64.h"
#include "framework/security/CbcCipher.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityError.h"
#include "tests/framework/security/SecurityTestSupport.h"

namespace OriPlugin::Security {
namespace {

using TestSupport::FromHex;

constexpr const char* kKey = "k3yT3xt!";
constexpr const char* kIv = "iv-8byte";

// FIPS 81, CBC example: three whole blocks; PKCS #7 then adds a fourth.
TEST(DESUtil, Fips81CbcExample) {
  const Bytes key = FromHex("0123456789abcdef");
  const Bytes iv = FromHex("1234567890abcdef");
  const std::string plain = "Now is the time for all ";
  const Bytes expected = FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
  // DESUtil would turn key bytes above 7F, such as 89, into question marks, so the vector goes
  // straight to CbcCipher.
  const Bytes cipher = CbcCipher::Des(CipherDirection::Encrypt, AsBytes(plain), key, iv);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 24), expected);
  EXPECT_EQ(AsText(CbcCipher::Des(CipherDirection::Decrypt, cipher, key, iv)), plain);
}

TEST(DESUtil, Pkcs7PaddingIsAlwaysPresent) {
  // Padding adds one to eight bytes: 7 become 8, but 8 already fill a block and become 16.
  const std::pair<size_t, size_t> cases[] = {{0, 8}, {1, 8}, {7, 8}, {8, 16}, {9, 16}, {16, 24}};
  for (const auto& [plain, cipher] : cases) {
    SCOPED_TRACE(plain);
    const std::string text(plain, '\0');  // zero bytes survive, unlike AES
    const Bytes bytes = DESUtil::Encrypt(AsBytes(text), kKey, kIv);
    EXPECT_EQ(bytes.size(), cipher);
    EXPECT_EQ(AsText(DESUtil::Decrypt(bytes, kKey, kIv)), text);
  }
}

TEST(DESUtil, TextFormsAreBase64OfUtf8) {
  const std::string text = R"({"Ver":3,"Name":"五子棋"})";
  const std::string cipher = DESUtil::Encrypt(text, kKey, kIv);
  EXPECT_EQ(Base64::Decode(cipher), DESUtil::Encrypt(AsBytes(text), kKey, kIv));
  EXPECT_EQ(DESUtil::Decrypt(cipher, kKey, kIv), text);
}

TEST(DESUtil, NonAsciiKeyCharactersBecomeQuestionMarks) {
  // The euro sign takes three bytes in UTF-8 yet becomes a single question mark, so both texts
  // count as eight characters.
  EXPECT_EQ(DESUtil::Encrypt("x", "k€yText!", "iv€byte!"), DESUtil::Encrypt("x", "k?yText!", "iv?byte!"));
  EXPECT_EQ(DESUtil::Encrypt("x", "k\xFFyText!", kIv), DESUtil::Encrypt("x", "k?yText!", kIv));
}

TEST(DESUtil, BadKeysAreRefused) {
  // DES ignores the lowest bit of each key byte, so eight 00 bytes act like eight 01 bytes.
  const std::string refused[] = {
      "",
      "short",
      "nine char",
      std::string(8, '\x01'),                 // weak
      std::string(8, '\0'),                   // weak once parity bits are ignored
      "\x1F\x1F\x1F\x1F\x0E\x0E\x0E\x0E",     // weak
      "\x01\x1F\x01\x1F\x01\x0E\x01\x0E",     // semi-weak
      "\x1F\x01\x1F\x01\x0E\x01\x0E\x01",     // semi-weak
  };
  for (const std::string& key : refused) {
    SCOPED_TRACE(OriPlugin::Security::TestSupport::ToHex(AsBytes(key)));
    EXPECT_THROW(DESUtil::Encrypt("x", key, kIv), SecurityError);
  }
  EXPECT_THROW(DESUtil::Encrypt("x", kKey, "7 bytes"), SecurityError);
  EXPECT_THROW(DESUtil::Encrypt("x", kKey, "9 bytes!!"), SecurityError);
}

TEST(DESUtil, UndecipherableInputIsADecryptError) {
  const Bytes good = DESUtil::Encrypt(AsBytes(std::string("payload")), kKey, kIv);
  Bytes tampered = good;
  // "payload" and its one padding byte fill a single block, so a changed cipher byte scrambles all
  // of it, padding included.
  tampered.back() ^= 0x5A;  // the last block no longer ends in valid padding
  const Bytes cases[] = {{}, Bytes(good.begin(), good.end() - 1), tampered};
  for (const Bytes& cipher : cases) {
    EXPECT_THROW(DESUtil::Decrypt(cipher, kKey, kIv), DecryptError);
  }
  EXPECT_THROW(DESUtil::Decrypt("%%%%", kKey, kIv), DecryptError);
  EXPECT_THROW(DESUtil::Decrypt(std::string_view(""), kKey, kIv), DecryptError);
}

// Single DES lives in OpenSSL's legacy provider; without it the first DES
// call must say so. Run in a fresh process, as the provider loads only once.
TEST(DESUtilDeathTest, MissingLegacyProviderIsAClearError) {
  // In this style the child runs the test program anew, so no provider loaded by an earlier test
  // is carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A folder that is never made: the child process exits without running
  // destructors, so it must not own a temporary folder.
  const auto noModules = std::filesystem::temp_directory_path() / "gomoku-test-no-openssl-modules";
  // Exit code 3 means the message names the legacy provider, 4 another SecurityError and 5 no
  // exception. The variable must be set before the first DES call, when OpenSSL looks for its
  // modules.
  EXPECT_EXIT(
      {
        ::setenv("OPENSSL_MODULES", noModules.c_str(), 1);
        try {
          DESUtil::Encrypt("x", kKey, kIv);
        } catch (const SecurityError& error) {
          std::_Exit(std::string(error.what()).find("legacy provider") != std::string::npos ? 3 : 4);
        }
        std::_Exit(5);
      },
      ::testing::ExitedWithCode(3), "");
}

TEST(DESUtil, DefaultFormsUseTheDesKeyAsset) {
  const std::string key = DESKey::DefaultKey();
  const std::string iv = DESKey::DefaultIV();
  EXPECT_EQ(DESUtil::DefaultEncrypt("config"), DESUtil::Encrypt("config", key, iv));
  EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt("config")), "config");
  const Bytes bytes = {1, 2, 3};
  EXPECT_EQ(DESUtil::DefaultEncrypt(ByteView(bytes)), DESUtil::Encrypt(bytes, key, iv));
  EXPECT_EQ(DESUtil::DefaultDecrypt(ByteView(DESUtil::DefaultEncrypt(ByteView(bytes)))), bytes);
}

}  // namespace
}  // namespace OriPlugin::Security
