#include "framework/security/KeyAssets.h"

#include <gtest/gtest.h>

#include "framework/security/AESUtil.h"
#include "framework/security/DESUtil.h"
#include "framework/security/SecurityError.h"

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

TEST(KeyAssets, MissingAssetIsAnError) {
  EXPECT_THROW(KeyAsset::Key("NoSuchKeyAsset"), SecurityError);
  EXPECT_THROW(KeyAsset::IV("NoSuchKeyAsset"), SecurityError);
}

}  // namespace
}  // namespace OriPlugin::Security
