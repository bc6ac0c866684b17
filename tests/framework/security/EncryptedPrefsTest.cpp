/*
 * Runs EncryptedPrefs against a real settings file: a name is stored as its MD5 digest and a value
 * as text enciphered with the default AES key. Setters turn a value into text first, and typed
 * getters decipher and then parse, falling back to the caller's default when either step fails. A
 * value that cannot be deciphered also logs an error, while a missing key asset throws. The store
 * is global to Engine::Settings, so the fixture installs its own and replaces it at the end.
 */
#include "framework/security/EncryptedPrefs.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/security/AESUtil.h"
#include "framework/security/Base64.h"
#include "framework/security/MD5Util.h"
#include "framework/security/SecurityError.h"
#include "tests/framework/security/KeyAssetFolder.h"
#include "tests/support/TempDir.h"

namespace OriPlugin::Security {
namespace {

class EncryptedPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  // A fresh memory store replaces the file store, so later tests do not use one whose folder
  // belonged to this test.
  void TearDown() override { Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>()); }

  void Reopen() {
    // Without this the fixture would still hold the old store while the new one is built on the
    // same path.
    store_.reset();
    store_ = std::make_shared<Engine::FileSettingsStore>(dir_.Path() / "prefs");
    Engine::Settings::SetStore(store_);
  }

  std::string Stored(std::string_view key) const { return store_->GetString(MD5Util::GetMD5(key)); }

  // Declared before store_, so it is destroyed after it.
  Gomoku::Test::TempDir dir_;
  std::shared_ptr<Engine::FileSettingsStore> store_;
};

TEST_F(EncryptedPrefsTest, EveryTypeSurvivesAReopenOfTheStore) {
  EncryptedPrefs::SetString("PlayerInfo", R"({"Name":"棋手"})");
  EncryptedPrefs::SetBool("AiFirst", true);
  EncryptedPrefs::SetInt("-1Coins", -250);
  EncryptedPrefs::SetLong("LastCheck", 1767139200123);
  EncryptedPrefs::SetFloat("Vol", 0.75f);
  // 0.1 has no exact binary form, so the stored text needs enough digits to give back the same
  // double.
  EncryptedPrefs::SetDouble("Ratio", 0.1);
  Reopen();
  EXPECT_EQ(EncryptedPrefs::GetString("PlayerInfo", ""), R"({"Name":"棋手"})");
  EXPECT_TRUE(EncryptedPrefs::GetBool("AiFirst", false));
  EXPECT_EQ(EncryptedPrefs::GetInt("-1Coins", 0), -250);
  EXPECT_EQ(EncryptedPrefs::GetLong("LastCheck", 0), 1767139200123);
  EXPECT_EQ(EncryptedPrefs::GetFloat("Vol", 0), 0.75f);
  EXPECT_EQ(EncryptedPrefs::GetDouble("Ratio", 0), 0.1);
}

TEST_F(EncryptedPrefsTest, FreshStoreGivesTheDefaults) {
  EXPECT_EQ(EncryptedPrefs::GetString("lang", "en"), "en");
  EXPECT_FALSE(EncryptedPrefs::GetBool("Forbidden", false));
  EXPECT_EQ(EncryptedPrefs::GetInt("k", 5), 5);
  EXPECT_EQ(EncryptedPrefs::GetLong("k", -5), -5);
  EXPECT_EQ(EncryptedPrefs::GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(EncryptedPrefs::GetDouble("k", 3.5), 3.5);
  EXPECT_TRUE(store_->Entries().empty());
}

TEST_F(EncryptedPrefsTest, StoresTheDigestOfTheNameAndTheCipherTextOfTheValue) {
  TestSupport::KeyAssetFolder keys;
  keys.Write("AESKey", R"({"key": "0123456789abcdef", "iv": "fedcba9876543210"})");
  EncryptedPrefs::SetInt("Coins", 120);
  ASSERT_EQ(store_->Entries().size(), 1u);
  const auto& [key, value] = *store_->Entries().begin();
  EXPECT_EQ(key, "a2aa6b4bebf569d55787e53bb224c072");  // MD5 of "Coins"
  EXPECT_EQ(value, "MzWtdpIPpufh9y/w+mpFoA==");        // "120" and 13 zero bytes under that key
  EXPECT_EQ(EncryptedPrefs::GetInt("Coins", 5), 120);
}

TEST_F(EncryptedPrefsTest, MissingKeyAssetFailsEveryCall) {
  TestSupport::KeyAssetFolder empty;
  EXPECT_THROW(EncryptedPrefs::SetBool("AiFirst", true), SecurityError);
  // A well-formed value is planted past the failing setter, so the getter has something to
  // decipher.
  store_->SetString(MD5Util::GetMD5("AiFirst"), "MzWtdpIPpufh9y/w+mpFoA==");
  EXPECT_THROW(EncryptedPrefs::GetBool("AiFirst", false), SecurityError);
  EXPECT_EQ(store_->Entries().size(), 1u);
}

TEST_F(EncryptedPrefsTest, TypedGettersParseTheStoredText) {
  EncryptedPrefs::SetBool("b", true);
  EXPECT_EQ(EncryptedPrefs::GetString("b", ""), "True");
  EncryptedPrefs::SetInt("i", 1);  // "1" is not a bool text
  EXPECT_TRUE(EncryptedPrefs::GetBool("i", true));
  EXPECT_FALSE(EncryptedPrefs::GetBool("i", false));
  // The whole text must be a number: "12a" is not read as 12, and the default comes back.
  EncryptedPrefs::SetString("s", "12a");
  EXPECT_EQ(EncryptedPrefs::GetLong("s", 0), 0);
  EXPECT_EQ(EncryptedPrefs::GetInt("s", 9), 9);
  EncryptedPrefs::SetString("s", " FALSE ");
  EXPECT_FALSE(EncryptedPrefs::GetBool("s", true));
  EncryptedPrefs::SetString("s", "1,024.5");
  EXPECT_EQ(EncryptedPrefs::GetDouble("s", 0), 1024.5);
}

TEST_F(EncryptedPrefsTest, EmptyValueReadsAsAbsent) {
  EncryptedPrefs::SetString("nick", "");
  EXPECT_TRUE(store_->HasKey(MD5Util::GetMD5("nick")));
  EXPECT_EQ(Stored("nick"), "");
  EXPECT_EQ(EncryptedPrefs::GetString("nick", "guest"), "guest");
}

TEST_F(EncryptedPrefsTest, UndecipherableValueGivesTheDefaultAndAnErrorAndStaysStored) {
  EncryptedPrefs::SetInt("Coins", 300);
  // The first two are not Base64; the others decode to 15 and 20 bytes, no multiple of the 16-byte
  // block.
  const std::string damaged[] = {"not base64!", "QUJD=", Base64::Encode(Bytes(15, 7)), Base64::Encode(Bytes(20, 7))};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    store_->SetString(MD5Util::GetMD5("Forbidden"), text);
    Engine::LogCapture log;
    EXPECT_TRUE(EncryptedPrefs::GetBool("Forbidden", true));
    EXPECT_EQ(EncryptedPrefs::GetString("Forbidden", "opt"), "opt");
    // One error for each of the two reads above; the capture starts anew in each round.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "stored setting \"Forbidden\" cannot be deciphered"));
    EXPECT_EQ(Stored("Forbidden"), text);
    EXPECT_EQ(EncryptedPrefs::GetInt("Coins", 0), 300);
  }
}

TEST_F(EncryptedPrefsTest, ValueWrittenUnderAnotherKeyFailsToParse) {
  store_->SetString(MD5Util::GetMD5("Coins"), AESUtil::Encrypt("120", "another-key-0123", "another-iv-01234"));
  Engine::LogCapture log;
  // AES with zero padding cannot tell a wrong key, so deciphering gives noise that does not parse
  // as a number. That path returns the default and logs nothing.
  EXPECT_EQ(EncryptedPrefs::GetInt("Coins", 5), 5);
  EXPECT_NE(EncryptedPrefs::GetString("Coins", ""), "120");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// A device whose number format writes a decimal comma.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character value 3 asks for groups of three digits, so a stream in this locale would write
  // 1234567 as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(EncryptedPrefsTest, NumbersDoNotDependOnTheDeviceNumberFormat) {
  // The locale object takes over the facet and deletes it.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EncryptedPrefs::SetFloat("Vol", 1.5f);
  EncryptedPrefs::SetDouble("Big", 1234567.25);
  EncryptedPrefs::SetInt("Coins", 1234567);
  const std::string vol = EncryptedPrefs::GetString("Vol", "");
  const std::string big = EncryptedPrefs::GetString("Big", "");
  const std::string coins = EncryptedPrefs::GetString("Coins", "");
  const float volume = EncryptedPrefs::GetFloat("Vol", 0);
  const double bigValue = EncryptedPrefs::GetDouble("Big", 0);
  // Restored before the checks, so that they and later tests run under the usual format.
  std::locale::global(previous);
  EXPECT_EQ(vol, "1.5");
  EXPECT_EQ(big, "1234567.25");
  EXPECT_EQ(coins, "1234567");
  EXPECT_EQ(volume, 1.5f);
  EXPECT_EQ(bigValue, 1234567.25);
}

}  // namespace
}  // namespace OriPlugin::Security
