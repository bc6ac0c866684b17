/*
 * Pins the thresholds that turn a score into a score name and a rank name, along with the size,
 * ends and sample entries of the fixed tables.
 */
#include "client/Defines.h"

#include <gtest/gtest.h>

namespace {

TEST(DefinesTest, ScoreAndRankNamesFollowTheirThresholds) {
  struct Case {
    int score;
    const char* scoreKey;
    const char* rankKey;
  };
  // Cases sit on both sides of a threshold, which belongs to the higher name: 1099 still gives
  // score name 0 and 1100 gives 1. Rank names stop at 14 from 3000 on and score names at 17 from
  // 8000 on; scores down to -51 stay at the lowest of both.
  const Case cases[] = {
      {-51, "DEFINES_SCORE_0", "DEFINES_RANK_0"},  {-50, "DEFINES_SCORE_0", "DEFINES_RANK_0"},
      {49, "DEFINES_SCORE_0", "DEFINES_RANK_0"},   {50, "DEFINES_SCORE_0", "DEFINES_RANK_1"},
      {1099, "DEFINES_SCORE_0", "DEFINES_RANK_9"}, {1100, "DEFINES_SCORE_1", "DEFINES_RANK_9"},
      {2999, "DEFINES_SCORE_9", "DEFINES_RANK_13"}, {3000, "DEFINES_SCORE_10", "DEFINES_RANK_14"},
      {7999, "DEFINES_SCORE_16", "DEFINES_RANK_14"}, {8000, "DEFINES_SCORE_17", "DEFINES_RANK_14"},
      {99999, "DEFINES_SCORE_17", "DEFINES_RANK_14"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Defines::ScoreKey(c.score), c.scoreKey) << c.score;
    EXPECT_EQ(Defines::RankKey(c.score), c.rankKey) << c.score;
  }
}

TEST(DefinesTest, TablesHoldTheirEntriesInOrder) {
  // The sizes agree with the highest keys above: ranks 0 to 14 and scores 0 to 17.
  EXPECT_EQ(Defines::RankName.size(), 15u);
  EXPECT_EQ(Defines::ScoreName.size(), 18u);
  EXPECT_EQ(Defines::ChatPreset.front(), "DEFINES_CHAT_0");
  EXPECT_EQ(Defines::ChatPreset.back(), "DEFINES_CHAT_13");
  EXPECT_EQ(Defines::poorKibuAdCoin, 12500);
  EXPECT_EQ(Defines::watchKibuAdCoin, 7500);
  EXPECT_TRUE(Defines::AvatarRange.Contains(1));
  // The upper end belongs to the range.
  EXPECT_TRUE(Defines::AvatarRange.Contains(15));
  EXPECT_FALSE(Defines::AvatarRange.Contains(16));
  EXPECT_EQ(Defines::BattleReward.at(GameMode::LocalAi)[0], 100);
  EXPECT_EQ(Defines::BambooReward.at(GameMode::OnlinePvp)[0], 150);
  EXPECT_FALSE(Defines::BambooReward.contains(GameMode::LocalAi));
}

}  // namespace
