/*
 * Writes settings in the former format, runs the upgrade and checks what arrives in the player
 * module and the encrypted preferences. The former values go in through the upgrade class's own
 * setters, then the client is started, and only then does a test call Upgrade, which needs the
 * running player module. A stored flag makes the import happen once, so a test that wants another
 * import has to begin with fresh stores.
 */
#include "client/UpgradeOldVersion.h"

#include <gtest/gtest.h>

#include <string>

#include "client/PlayerModule.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/security/EncryptedPrefs.h"
#include "framework/security/MD5Util.h"
#include "tests/client/ClientFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Security::EncryptedPrefs;

class UpgradeOldVersionTest : public ClientTest {
 protected:
  // Former data: the device id, coins, a nickname and played levels 0..levels-1.
  static void WriteFormer(int coins, int levels, const std::string& nickname) {
    // This key marks that former data exists: without it Upgrade imports nothing, whatever other
    // values are stored.
    UpgradeOldVersion::SetString("localUdid", "old-udid");
    UpgradeOldVersion::SetInt("coinsnum", coins);
    UpgradeOldVersion::SetString("localNickName", nickname);
    for (int i = 0; i < levels; ++i) UpgradeOldVersion::SetInt("playover" + std::to_string(i), 1);
  }
  PlayerModule& Started() {
    client = Start();
    Frames(2);
    return *client->Player;
  }
  // The client is destroyed and a frame run before the base fixture goes. The pointer keeps its
  // old value, so a test that tears down more than once calls Started() again before the next
  // TearDown.
  void TearDown() override {
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }
  Client* client = nullptr;
};

TEST_F(UpgradeOldVersionTest, TheFormerFormatReadsBackAndDamagedValuesGiveTheDefault) {
  UpgradeOldVersion::SetString("localNickName", "旧名字zirpatch");
  EXPECT_EQ(UpgradeOldVersion::GetString("localNickName", ""), "旧名字zirpatch");
  // Reads the store directly, under the MD5 of the key. Pinning the exact text catches a change
  // made alike in writer and reader, which the round trip above would miss.
  EXPECT_EQ(Engine::Settings::Store().GetString(OriPlugin::Security::MD5Util::GetMD5("localNickName")),
            "emlycGF0Y2h3b2zml6flkI3lrZd6aXJwYXRjaA==");
  Engine::Settings::Store().SetString(OriPlugin::Security::MD5Util::GetMD5("coinsnum"), "%%% not base64");
  EXPECT_EQ(UpgradeOldVersion::GetInt("coinsnum", 7), 7);
  // This value is stored correctly but is not a whole number; the default 7 comes back, not the
  // leading 12.
  UpgradeOldVersion::SetString("coinsnum", "12x");
  EXPECT_EQ(UpgradeOldVersion::GetInt("coinsnum", 7), 7);
  EXPECT_EQ(UpgradeOldVersion::GetInt("absent", -1), -1);
}

TEST_F(UpgradeOldVersionTest, LevelCountsBecomeChapters) {
  struct Case {
    int levels;
    const char* map;
  };
  // A chapter holds 90 levels and numbering starts at "2": 95 gives 90 and 5. A full chapter opens
  // the next one at 0, so 540 = 6 * 90 fills "2" to "7" and adds "8" with 0.
  for (const Case& c : {Case{95, R"({"2":90,"3":5})"}, Case{90, R"({"2":90,"3":0})"}, Case{3, R"({"2":3})"},
                        Case{540, R"({"2":90,"3":90,"4":90,"5":90,"6":90,"7":90,"8":0})"}}) {
    // Without a fresh start the import flag of the case before would turn the next Upgrade into a
    // no-op.
    TearDown();
    SetUp();
    WriteFormer(0, c.levels, "");
    PlayerModule& player = Started();
    UpgradeOldVersion::Upgrade();
    EXPECT_EQ(player.UnlockedEndGame().ToString(), c.map) << c.levels;
    EXPECT_EQ(EncryptedPrefs::GetString("-1EndGame", ""), c.map) << c.levels;
  }
}

TEST_F(UpgradeOldVersionTest, AFullImportRunsOnceAndKeepsLargerLocalProgress) {
  WriteFormer(1234, 95, "老玩家");
  UpgradeOldVersion::SetInt("playover96", 1);  // after a gap: not counted
  PlayerModule& player = Started();
  // Coins are added, 100 + 1234 = 1334, while chapters keep the larger count: "3" stays at 40
  // against the imported 5, and "2" is filled with 90.
  player.SetCoin(100);
  player.UnlockedEndGame().Set("3", 40);
  Engine::LogCapture log;
  UpgradeOldVersion::Upgrade();
  EXPECT_EQ(player.Coin(), 1334);
  EXPECT_EQ(player.UnlockedEndGame().ToString(), R"({"3":40,"2":90})");
  EXPECT_EQ(player.Me()->name, "老玩家");
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "旧版本残局闯关数 95"));
  EXPECT_TRUE(EncryptedPrefs::GetBool("OldImport2", false));
  // A second import would make it 2568 coins.
  UpgradeOldVersion::Upgrade();
  EXPECT_EQ(player.Coin(), 1334);
}

TEST_F(UpgradeOldVersionTest, NoFormerDataImportsNothing) {
  UpgradeOldVersion::SetInt("coinsnum", 500);  // without "localUdid"
  PlayerModule& player = Started();
  UpgradeOldVersion::Upgrade();
  EXPECT_EQ(player.Coin(), 0);
  EXPECT_FALSE(EncryptedPrefs::GetBool("OldImport2", false));
  EXPECT_FALSE(UpgradeOldVersion::NeedMergeAccount());
  // Coins and levels of 0 are enough here, since the device id is now written.
  WriteFormer(0, 0, "");
  EXPECT_TRUE(UpgradeOldVersion::NeedMergeAccount());
}

}  // namespace
}  // namespace Gomoku::Test
