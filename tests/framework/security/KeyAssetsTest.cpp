/*
 * Checks the key texts that AESKey, DESKey and KeyAsset read from the built-in resource folder.
 * The first test uses the assets as shipped and runs them through both ciphers; the others install
 * a KeyAssetFolder and write their own. A missing asset or field raises SecurityError, and text
 * that is not JSON raises ResourceError.
 */
#include "framework/security/KeyAssets.h"

#include <gtest/gtest.h>

#include "framework/security/AESUtil.h"
#include "framework/security/DESUtil.h"
#include "engine/ResourceError.h"
#include "framework/security/SecurityError.h"
#include "tests/framework/security/KeyAssetFolder.h"

namespace OriPlugin::Security {
namespace {

TEST(KeyAssets, ShippedAssetsFitTheirCiphers) {
  const std::string aesKey = AESKey::DefaultKey();
  EXPECT_TRUE(aesKey.size() == 16 || aesKey.size() == 24 || aesKey.size() == 32) << aesKey.size();
  EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
  EXPECT_EQ(DESKey::DefaultKey().size(), 8u);
  EXPECT_EQ(DESKey::DefaultIV().size(), 8u);
  EXPECT_EQ(AESKey::DefaultKey(), AESKey::Key("AESKey"));
  EXPECT_EQ(DESKey::DefaultIV(), KeyAsset::IV("DESKey"));
  // Usable as they stand: lengths, and no weak DES key.
  EXPECT_EQ(AESUtil::DefaultDecrypt(AESUtil::DefaultEncrypt("probe")), "probe");
  EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt("probe")), "probe");
}

TEST(KeyAssets, EveryCallReadsTheAssetAgain) {
  TestSupport::KeyAssetFolder keys;
  // The key here has 17 characters, which fits no AES key, so reading hands the text over without
  // checking its length.
  keys.Write("LinkKey", R"({"key": "first key text 16", "iv": "first iv text 16"})");
  EXPECT_EQ(KeyAsset::Key("LinkKey"), "first key text 16");
  keys.Write("LinkKey", R"({"key": "other key text16", "iv": "other iv text 16"})");
  EXPECT_EQ(KeyAsset::Key("LinkKey"), "other key text16");
  EXPECT_EQ(KeyAsset::IV("LinkKey"), "other iv text 16");
}

TEST(KeyAssets, MissingOrBrokenAssetIsAnError) {
  TestSupport::KeyAssetFolder keys;
  EXPECT_THROW(AESKey::DefaultKey(), SecurityError);
  EXPECT_THROW(DESKey::DefaultIV(), SecurityError);
  // Each field is read on its own, so the key works while the missing IV fails.
  keys.Write("AESKey", R"({"key": "0123456789abcdef"})");
  EXPECT_EQ(AESKey::DefaultKey(), "0123456789abcdef");
  EXPECT_THROW(AESKey::DefaultIV(), SecurityError);
  // Eight digits would have the right length, but a JSON number is not accepted as text.
  keys.Write("DESKey", R"({"key": 12345678, "iv": "iv-8byte"})");
  EXPECT_THROW(DESKey::DefaultKey(), SecurityError);
  keys.Write("DESKey", "not json");
  EXPECT_THROW(DESKey::DefaultIV(), Engine::ResourceError);
}

}  // namespace
}  // namespace OriPlugin::Security
