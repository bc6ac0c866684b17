/*
 * Compares the preset of each room, the room picked for a coin balance and the localized room
 * names with expected values. The first two tests walk tables and trace the room or balance, so a
 * failure names its row. The last one replaces the text lookup, which is shared state, and clears
 * it at the end.
 */
#include "core/TimeOption.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/services/LocalText.h"

namespace {

TEST(TimeOption, PresetsPerRoom) {
  struct Row {
    OnlineGameMode mode;
    int32_t ticket, stake;
    float min, max;
  };
  // Infinity means no bound: Rank has no maximum, and Friend is open at both ends.
  const float inf = INFINITY;
  for (const Row& r : {Row{OnlineGameMode::Rank, 1000, 0, 1000, inf},
                       Row{OnlineGameMode::Normal0, 100, 2000, 2100, 30000},
                       Row{OnlineGameMode::Normal5, 300, 6000, 10000, 100000},
                       Row{OnlineGameMode::Normal10, 500, 10000, 80000, 300000},
                       Row{OnlineGameMode::Normal20, 800, 15000, 200000, inf},
                       Row{OnlineGameMode::Friend, 0, 0, -inf, inf}}) {
    SCOPED_TRACE(Name(r.mode));
    const TimeOption& o = TimeOption::presets().at(r.mode);
    EXPECT_EQ(o.Ticket, r.ticket);
    EXPECT_EQ(o.Stake, r.stake);
    EXPECT_EQ(o.MinLimit, r.min);
    EXPECT_EQ(o.MaxLimit, r.max);
    EXPECT_EQ(o.TotalTime, 1200);
    EXPECT_EQ(o.StepTime, 90);
    EXPECT_EQ(o.CountDown, 30);
    EXPECT_EQ(o.StepAdd, 0);
  }
  EXPECT_EQ(TimeOption::presets().size(), 6u);
}

TEST(TimeOption, RecommendedRoomTriesTheRichestFirst) {
  struct Case {
    int64_t coin;
    OnlineGameMode room;
  };
  // A balance equal to a room's minimum is enough: 80000 gives Normal10, 79999 drops to Normal5.
  // 90000 fits the limits of both, and the richer room wins. Normal0 is the fallback, taken even
  // for 0 and -10, below its own minimum of 2100.
  for (const Case& c : {Case{200000, OnlineGameMode::Normal20}, Case{5'000'000, OnlineGameMode::Normal20},
                        Case{199999, OnlineGameMode::Normal10}, Case{90000, OnlineGameMode::Normal10},
                        Case{80000, OnlineGameMode::Normal10}, Case{79999, OnlineGameMode::Normal5},
                        Case{10000, OnlineGameMode::Normal5}, Case{5000, OnlineGameMode::Normal0},
                        Case{0, OnlineGameMode::Normal0}, Case{-10, OnlineGameMode::Normal0}}) {
    SCOPED_TRACE(c.coin);
    EXPECT_EQ(TimeOption::GetRecomondRoom(c.coin), c.room);
  }
}

TEST(TimeOption, RoomNamesAreLocalized) {
  // Wrapping the key in brackets shows which key was asked for; the empty names of Rank and Friend
  // therefore did not pass through this lookup.
  LocalText::Install([](std::string_view key, const std::vector<std::string>&) { return "<" + std::string(key) + ">"; },
                     {});
  EXPECT_EQ(TimeOption::GetName(OnlineGameMode::Normal0), "<NOOB_TIME>");
  EXPECT_EQ(TimeOption::GetName(OnlineGameMode::Normal5), "<LOW_TIME>");
  EXPECT_EQ(TimeOption::GetName(OnlineGameMode::Normal10), "<NORMAL_TIME>");
  EXPECT_EQ(TimeOption::GetName(OnlineGameMode::Normal20), "<HIGH_TIME>");
  EXPECT_EQ(TimeOption::GetName(OnlineGameMode::Rank), "");
  EXPECT_EQ(TimeOption::GetName(OnlineGameMode::Friend), "");
  LocalText::Install({}, {});
}

}  // namespace
