/*
 * Checks the match set-ups that GameInfo's factories build and the settings they depend on. The
 * fixture puts an empty counting store under the encrypted settings and a fake client with a known
 * player in place, so a test starts without saved values. Settings are written through
 * EncryptedPrefs and reach the store under hashed names, which is why the store hashes a plain
 * name before looking up its reads. The last test does without the fixture, to see a set-up made
 * when there is no client.
 */
#include "core/GameInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/CChessRecord.h"
#include "core/EndGameChapter.h"
#include "core/TimeOption.h"
#include "core/services/PlayerInfo.h"
#include "engine/SettingsStore.h"
#include "framework/security/EncryptedPrefs.h"
#include "framework/security/MD5Util.h"
#include "tests/support/FakeClientServices.h"

namespace {

using Gomoku::Test::FakeClient;

// The platform store under the encrypted settings, counting the reads of each stored key.
class CountingStore : public Engine::MemorySettingsStore {
 public:
  std::string GetString(std::string_view key) const override {
    // Counts the request before passing it on, so a key that holds no value is counted as well.
    ++reads[std::string(key)];
    return MemorySettingsStore::GetString(key);
  }
  // Keys arrive here as the MD5 of the setting's name, so the name is hashed the same way. A name
  // not read so far gives 0, and the lookup adds an entry for it.
  int ReadsOf(std::string_view name) const { return reads[OriPlugin::Security::MD5Util::GetMD5(name)]; }
  // Mutable because GetString is const in the store's interface and still has to count.
  mutable std::map<std::string, int> reads;
};

class GameInfoTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so store and me can be handed out
  // here.
  GameInfoTest() {
    Engine::Settings::SetStore(store);
    client.player.me = me;
  }
  // Swaps in a fresh plain store, so that no value or count reaches the tests that follow.
  ~GameInfoTest() override { Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>()); }
  FakeClient client;
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
  std::shared_ptr<PlayerInfo> me = std::make_shared<PlayerInfo>();
  std::shared_ptr<PlayerInfo> opp = std::make_shared<PlayerInfo>();
};

TEST_F(GameInfoTest, FactoriesSetSidesDepthsAndPresets) {
  auto record = std::make_shared<CChessRecord>("", std::vector<int>{}, GameResult::Mate, 1);
  auto recordMe = std::make_shared<PlayerInfo>();
  // Taken as addresses, because the set-ups are expected to point at the shared presets
  // themselves; an equal copy would fail.
  const TimeOption* rank = &TimeOption::presets().at(OnlineGameMode::Rank);
  const TimeOption* normal5 = &TimeOption::presets().at(OnlineGameMode::Normal5);
  const TimeOption* friendRoom = &TimeOption::presets().at(OnlineGameMode::Friend);
  // One factory call and the set-up it must give. The depths go by side: LocalAi(3) leaves side 0
  // to the player with 0 and gives side 1 the depth 3.
  struct Row {
    const char* name;
    std::shared_ptr<GameInfo> info;
    GameMode mode;
    int mySide, depth0, depth1;
    const TimeOption* option;
    bool autoReady;
    int computerColour;  // the local player holds black, so the computer plays white
  };
  const Row rows[] = {
      {"LocalAi", GameInfo::LocalAi(3, opp), GameMode::LocalAi, 0, 0, 3, nullptr, false, -1},
      {"LocalPvp", GameInfo::LocalPvp(), GameMode::LocalPvp, 0, 0, 0, nullptr, false, -1},
      {"LocalEndGame", GameInfo::LocalEndGame(nullptr, true), GameMode::LocalEndGame, 0, 0, 5, nullptr, false, -1},
      {"OnlinePvp Rank", GameInfo::OnlinePvp(OnlineGameMode::Rank), GameMode::OnlinePvp, 0, 0, 0, rank, true, -1},
      {"OnlinePvp Normal5", GameInfo::OnlinePvp(OnlineGameMode::Normal5), GameMode::OnlinePvp, 0, 0, 0, normal5,
       false, -1},
      {"OnlineBattle", GameInfo::OnlineBattle(), GameMode::OnlinePvp, 0, 0, 0, friendRoom, true, -1},
      {"ViewRecord", GameInfo::ViewRecord(record, recordMe, opp, false), GameMode::ViewRecord, 0, -1, -1, nullptr,
       false, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.info->Mode, r.mode);
    EXPECT_EQ(r.info->MySide, r.mySide);
    EXPECT_EQ(r.info->AiDepth0, r.depth0);
    EXPECT_EQ(r.info->AiDepth1, r.depth1);
    EXPECT_EQ(r.info->timeOption, r.option);
    EXPECT_EQ(r.info->AutoReady, r.autoReady);
    EXPECT_EQ(r.info->deskInfo, nullptr);
    // A replay takes the player handed to the factory; the other set-ups take the client's own
    // profile.
    EXPECT_EQ(r.info->MyPlayer, r.mode == GameMode::ViewRecord ? recordMe : me);
    EXPECT_EQ(r.info->ChessColor(), r.computerColour);
  }
  // These lines pick rows by position, so a row added or moved in the table shifts them: 0 is
  // LocalAi, 2 LocalEndGame, 3 the ranked match and 6 ViewRecord.
  EXPECT_EQ(rows[0].info->OppPlayer, opp);
  EXPECT_TRUE(rows[2].info->FromShare);
  EXPECT_EQ(rows[6].info->Record, record);
  // Collect has three states. The replay was told false, while the local match below has no value
  // at all.
  EXPECT_EQ(rows[6].info->Collect, false);
  EXPECT_EQ(rows[0].info->Collect, std::nullopt);
  EXPECT_EQ(rows[3].info->Record, nullptr);
}

TEST_F(GameInfoTest, LocalEndGameHangsTheLevelOnTheSetUp) {
  auto chapter = EndGameChapter::Create(1, nullptr);
  auto info = GameInfo::LocalEndGame(chapter->GetLevel(1), false);  // no such level: none
  // A null level is accepted: the set-up is still made and simply carries no record.
  EXPECT_EQ(info->Record, nullptr);
  EXPECT_FALSE(info->FromShare);
}

TEST_F(GameInfoTest, AiFirstIsReadOnceWhenTheLocalAiSetUpIsMade) {
  OriPlugin::Security::EncryptedPrefs::SetBool("AiFirst", true);
  auto info = GameInfo::LocalAi(5, opp);
  // Writing the setting adds no read, so this is the factory's own. A second read inside it would
  // make 2.
  EXPECT_EQ(store->ReadsOf("AiFirst"), 1);
  // The player moves to side 1, and the depth 5 goes with the computer to side 0.
  EXPECT_EQ(info->MySide, 1);
  EXPECT_EQ(info->AiDepth0, 5);
  EXPECT_EQ(info->AiDepth1, 0);
  EXPECT_EQ(info->ChessColor(), 1);

  OriPlugin::Security::EncryptedPrefs::SetBool("AiFirst", false);  // a later change leaves the set-up alone...
  EXPECT_EQ(info->MySide, 1);
  EXPECT_FALSE(info->IsAiFirst());  // ...while the property reads afresh
  EXPECT_EQ(store->ReadsOf("AiFirst"), 2);
}

// The store starts empty, so the first answer is the default. The second shows that the setting is
// read again on the next call.
TEST_F(GameInfoTest, ShowHintDefaultsToTrue) {
  EXPECT_TRUE(GameInfo::ShowHint());
  OriPlugin::Security::EncryptedPrefs::SetBool("ShowHint", false);
  EXPECT_FALSE(GameInfo::ShowHint());
}

TEST(GameInfoWithoutClient, StartsWithoutAProfile) {
  EXPECT_EQ(GameInfo::LocalPvp()->MyPlayer, nullptr);
}

}  // namespace
