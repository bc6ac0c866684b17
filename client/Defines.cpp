/*
 * Builds the numbered text keys and the threshold tables, then maps a score to a key by scanning
 * its table from the front. The score and rank lookups treat a threshold differently, and both
 * need the thresholds in ascending order. The two name functions localize the key at the time of
 * the call.
 */
#include "client/Defines.h"

#include "framework/localization/LocalizedUtil.h"

namespace {

template <size_t N>
std::array<std::string, N> Keys(const std::string& prefix) {
  std::array<std::string, N> keys;
  for (size_t i = 0; i < N; ++i) keys[i] = prefix + std::to_string(i);
  return keys;
}

// The table's size before each append becomes the key's number, so keys count from 0 in the order
// of the thresholds.
Defines::NameTable Table(const std::string& prefix, std::initializer_list<int> thresholds) {
  Defines::NameTable table;
  for (const int threshold : thresholds) table.emplace_back(threshold, prefix + std::to_string(table.size()));
  return table;
}

}  // namespace

const std::array<std::string, 14> Defines::ChatPreset = Keys<14>("DEFINES_CHAT_");

const Defines::NameTable Defines::RankName = Table(
    "DEFINES_RANK_", {-50, 50, 120, 200, 300, 420, 550, 690, 840, 1000, 1200, 1500, 1900, 2400, 3000});

// The last two share 8000 as the table has always had it.
const Defines::NameTable Defines::ScoreName =
    Table("DEFINES_SCORE_", {1100, 1200, 1300, 1500, 1700, 1900, 2100, 2400, 2700, 3000, 3400, 3800, 4200, 4800,
                             5500, 6500, 8000, 8000});

const std::map<GameMode, std::array<int, 2>> Defines::BattleReward = {{GameMode::LocalAi, {100, 0}},
                                                                     {GameMode::LocalPvp, {0, 0}},
                                                                     {GameMode::LocalEndGame, {100, 0}},
                                                                     {GameMode::OnlinePvp, {0, 0}}};

const std::map<GameMode, std::array<int, 2>> Defines::BambooReward = {{GameMode::OnlinePvp, {150, 0}}};

// A score equal to a threshold moves on: 1099 gives DEFINES_SCORE_0 and 1100 gives
// DEFINES_SCORE_1. From 8000 up no threshold is greater, so the last key, DEFINES_SCORE_17, is
// returned.
const std::string& Defines::ScoreKey(int score) {
  for (const auto& [threshold, key] : ScoreName)
    if (threshold > score) return key;
  return ScoreName.back().second;
}

// There is no early exit, so the last threshold reached wins: 49 gives DEFINES_RANK_0, 50 gives
// DEFINES_RANK_1.
const std::string& Defines::RankKey(int score) {
  const std::string* found = &RankName.front().second;
  for (const auto& [threshold, key] : RankName)
    if (threshold <= score) found = &key;
  return *found;
}

std::string Defines::GetScoreNameByScore(int score) { return OriPlugin::Localization::LocalizedUtil::t(ScoreKey(score)); }

std::string Defines::GetRankNameByScore(int score) { return OriPlugin::Localization::LocalizedUtil::t(RankKey(score)); }
