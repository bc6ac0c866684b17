/*
 * Drives the computer player through a real position and checks what it plays, how it rates single
 * points and which rule it follows. Match starts a rig for a chosen side, rule and random seed,
 * With plays stones onto it in order, and a test then either asks for a move through AIPlay or
 * reads the position's own AI object. Rating has two steps: GetType numbers the shape a stone of
 * one colour would make on a point, and GetMark turns such numbers into attack and defence values.
 * Stones are triples of x, y and colour, with 1 for black and -1 for white.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/AI.h"
#include "engine/Log.h"
#include "tests/core/CoreFakes.h"

namespace {

using Gomoku::Test::FakeSettings;
using Gomoku::Test::PositionRig;
using Point = std::pair<int, int>;
using Stones = std::vector<std::tuple<int, int, int>>;

// Listed from weakest to strongest. EachLevelKeepsThePointsWithinItsMargin uses the position in
// this array as the index into its kept sets, so the order matters.
constexpr AI::AILevel Levels[] = {AI::AILevel::Easy, AI::AILevel::Normal, AI::AILevel::Hard};

// A match against the computer: the person holds `mySide`, the rule as given.
struct Match {
  // With mySide 0 the person is black and the computer white; 1 swaps them. The seed fixes the
  // random picks, so a failing run can be repeated exactly.
  explicit Match(int mySide, bool rule = false, uint64_t seed = 1) : rig(MatchSetup{GameMode::LocalAi, mySide, {}}, seed) {
    rig.Start(rule);
  }
  // Takes the colour from each triple instead of alternating, so a test can build a shape without
  // filler stones for the other side.
  Match& With(const Stones& stones) {
    for (const auto& [x, y, color] : stones) rig.Play(x, y, color);
    return *this;
  }
  // The callback writes to a local by reference, so it has to run before AIPlay returns. If it
  // does not run, the result stays (-1, -1), which matches no point on the board.
  Point Move(AI::AILevel level) {
    Point point{-1, -1};
    rig.Pos.AIPlay(level, 0, 0, 0, [&](int x, int y) { point = {x, y}; });
    return point;
  }
  AI& Ai() { return *rig.Pos.Ai; }

  PositionRig rig;
};

// The stored setting is true throughout, so the rows that expect false show that those modes do
// not take the rule from the setting. Online, the rule follows the kind of match: on for Rank, off
// for Normal5 and for a match with no kind given.
TEST(AITest, ColoursAndRuleComeFromTheSetup) {
  FakeSettings settings;
  settings.Set(ICoreSettings::ForbiddenKey, true);
  Engine::Random random(1);
  struct Case {
    MatchSetup setup;
    bool rule;
  };
  const Case cases[] = {
      {{GameMode::LocalAi, 0, {}}, true},
      {{GameMode::LocalPvp, 1, {}}, true},
      {{GameMode::OnlinePvp, 0, OnlineGameMode::Rank}, true},
      {{GameMode::OnlinePvp, 0, OnlineGameMode::Normal5}, false},
      {{GameMode::OnlinePvp, 1, {}}, false},
      {{GameMode::LocalEndGame, 0, {}}, false},
      {{GameMode::ViewRecord, 0, {}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.setup.Mode));
    const AI ai(c.setup, settings, random);
    EXPECT_EQ(ai.isForbidden, c.rule);
    EXPECT_EQ(static_cast<int>(ai.aiType), c.setup.ChessColor());
    EXPECT_EQ(static_cast<int>(ai.playerType), -c.setup.ChessColor());
  }
}

// With nothing stored the rule is off. The rule is read when an AI is constructed, which is why a
// new one is built after the setting changes.
TEST(AITest, StoredRuleIsReadAndLoggedInLocalGames) {
  FakeSettings settings;
  Engine::Random random(1);
  Engine::LogCapture capture;
  EXPECT_FALSE(AI({GameMode::LocalPvp, 0, {}}, settings, random).isForbidden);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "是否有禁手：------------->>False"));
  settings.Set(ICoreSettings::ForbiddenKey, true);
  EXPECT_TRUE(AI({GameMode::LocalAi, 0, {}}, settings, random).isForbidden);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "是否有禁手：------------->>True"));
}

// Only 1 and 3 have a level of their own. Every other depth tried falls through to Hard, including
// 0 and 2, so a smaller number does not mean a weaker player.
TEST(AITest, StrengthOfADepth) {
  EXPECT_EQ(AI::GetAILevel(1), AI::AILevel::Easy);
  EXPECT_EQ(AI::GetAILevel(3), AI::AILevel::Normal);
  for (int depth : {0, 2, 4, 5, 100}) EXPECT_EQ(AI::GetAILevel(depth), AI::AILevel::Hard);
}

// Side 1 for the person makes the computer black, so it moves on an empty board. Coordinates run
// from 0 to 14, which puts the centre at (7, 7).
TEST(AITest, OpensAtTheCentreWhateverTheStrength) {
  for (AI::AILevel level : Levels) {
    Match match(1);
    EXPECT_EQ(match.Move(level), Point(7, 7));
  }
}

// One black stone is played first so that the computer, as white, answers a real position. The
// capture is opened after that and sees just the lines logged from the move onwards.
TEST(AITest, LogsItsStrength) {
  const std::pair<AI::AILevel, const char*> cases[] = {{AI::AILevel::Easy, "AI难度----------->>新人"},
                                                       {AI::AILevel::Normal, "AI难度----------->>高手"},
                                                       {AI::AILevel::Hard, "AI难度----------->>大师"}};
  for (const auto& [level, line] : cases) {
    Match match(0);
    match.With({{7, 7, 1}});
    Engine::LogCapture capture;
    match.Move(level);
    EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, line));
  }
}

struct MustPlayCase {
  const char* name;
  int mySide;
  bool rule;
  Stones stones;
  Point expected;
};

// Each position has one right answer. In the first, white holds (3..6, 7) and black blocks (2, 7),
// so (7, 7) is the only point that makes five. In the second, black's diagonal lacks (5, 5) while
// white threatens with four in a row from (8, 2) to (8, 5): completing its own five has to outrank
// the block.
TEST(AITest, CompletesItsFiveAndBlocksTheOpponentsFour) {
  // AIPlay is asked directly, without regard to whose turn the stones suggest. The first case has
  // four stones of each colour, yet it is white that is asked to move.
  const MustPlayCase cases[] = {
      {"white completes a dead four", 0, false,
       {{2, 7, 1}, {3, 7, -1}, {7, 3, 1}, {4, 7, -1}, {7, 4, 1}, {5, 7, -1}, {7, 5, 1}, {6, 7, -1}},
       {7, 7}},
      {"black fills the split four before blocking", 1, true,
       {{3, 3, 1}, {8, 2, -1}, {4, 4, 1}, {8, 3, -1}, {6, 6, 1}, {8, 4, -1}, {7, 7, 1}, {8, 5, -1}},
       {5, 5}},
      {"white blocks black's four", 0, false,
       {{3, 10, 1}, {2, 10, -1}, {4, 10, 1}, {9, 9, -1}, {5, 10, 1}, {12, 2, -1}, {6, 10, 1}},
       {7, 10}},
      {"black blocks white's split four under the rule", 1, true,
       {{7, 7, 1}, {2, 2, -1}, {12, 12, 1}, {2, 3, -1}, {0, 14, 1}, {2, 5, -1}, {14, 0, 1}, {2, 6, -1}},
       {2, 4}},
  };
  // Four positions, three levels and ten seeds make 120 matches. Weaker levels choose from a wider
  // set of points, so the seeds check that no random pick slips in when a move is forced.
  for (const MustPlayCase& c : cases) {
    for (AI::AILevel level : Levels) {
      for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(testing::Message() << c.name << " level " << static_cast<int>(level) << " seed " << seed);
        Match match(c.mySide, c.rule, seed);
        match.With(c.stones);
        EXPECT_EQ(match.Move(level), c.expected);
      }
    }
  }
}

// The numbers run from 1 for a five to 15 for a point that makes no shape. The stones listed are
// those around (7, 7); the stone that completes the shape is not among them.
struct TypeCase {
  const char* name;
  Stones stones;
  int type;  // of a black stone at (7, 7), rule off
};

// Some combinations share a number with a single shape. Two dead fours count as 2, like a live
// four, because they leave two winning points, (8, 7) and (7, 8), and the opponent can block just
// one. In the last case white stands on (3, 7) and (8, 7), leaving four cells between them, so a
// five can't fit and three blacks in a row count as nothing.
TEST(AITest, PointTypesOfTheLineShapes) {
  const TypeCase cases[] = {
      {"five", {{3, 7, 1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}}, 1},
      {"live four", {{4, 7, 1}, {5, 7, 1}, {6, 7, 1}}, 2},
      {"two dead fours", {{3, 7, -1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}, {7, 3, -1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}}, 2},
      {"dead four and live three", {{3, 7, -1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}, {7, 5, 1}, {7, 6, 1}}, 3},
      {"two live threes", {{5, 7, 1}, {6, 7, 1}, {7, 5, 1}, {7, 6, 1}}, 3},
      {"live three and live two", {{5, 7, 1}, {6, 7, 1}, {7, 6, 1}}, 4},
      {"live three and dead three", {{5, 7, 1}, {6, 7, 1}, {7, 4, -1}, {7, 5, 1}, {7, 6, 1}}, 5},
      {"live three", {{5, 7, 1}, {6, 7, 1}}, 6},
      {"split live three", {{4, 7, 1}, {5, 7, 1}}, 6},
      {"two live twos", {{6, 7, 1}, {7, 6, 1}}, 7},
      {"dead four and live two", {{3, 7, -1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}, {7, 6, 1}}, 8},
      {"dead four", {{3, 7, -1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}}, 9},
      {"live two and dead two", {{6, 7, 1}, {7, 5, -1}, {7, 6, 1}}, 10},
      {"live two", {{6, 7, 1}}, 11},
      {"dead three", {{4, 7, -1}, {5, 7, 1}, {6, 7, 1}}, 12},
      {"dead two", {{5, 7, -1}, {6, 7, 1}}, 13},
      {"nothing on an empty board", {}, 15},
      {"no room for five", {{3, 7, -1}, {5, 7, 1}, {6, 7, 1}, {8, 7, -1}}, 15},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Match match(0);
    match.With(c.stones);
    EXPECT_EQ(match.Ai().GetType(7, 7, 1), c.type);
    // The shapes are the same for white with the colours swapped.
    Stones swapped;
    for (const auto& [x, y, color] : c.stones) swapped.emplace_back(x, y, -color);
    Match mirror(0);
    mirror.With(swapped);
    EXPECT_EQ(mirror.Ai().GetType(7, 7, -1), c.type);
  }
}

// The point is empty in the listed stones. The type is the one GetType gives for black under the
// rule: 20, 21 or 22, above the ordinary range that ends at 15.
struct ForbiddenMarkCase {
  const char* name;
  Stones stones;
  Point point;
  int type;
};

// With the rule, a black stone on these points would be forbidden: the black
// computer gets no attack value there, only the defence value against white.
TEST(AITest, ForbiddenPointOfABlackComputerScoresItsDefenceOnly) {
  const ForbiddenMarkCase cases[] = {
      {"double three", {{6, 7, 1}, {8, 7, 1}, {7, 6, 1}, {7, 8, 1}, {1, 1, -1}, {1, 3, -1}}, {7, 7}, 20},
      {"double four", {{4, 7, 1}, {5, 7, 1}, {6, 7, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}, {8, 8, -1}}, {7, 7}, 21},
      {"overline", {{3, 7, 1}, {4, 7, 1}, {5, 7, 1}, {7, 7, 1}, {8, 7, 1}, {9, 7, 1}, {6, 6, -1}}, {6, 7}, 22},
  };
  for (const ForbiddenMarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Match match(1, true);
    match.With(c.stones);
    AI& ai = match.Ai();
    EXPECT_EQ(ai.GetType(c.point.first, c.point.second, 1), c.type);
    // Rating a point has to leave it empty, or later ratings would see a stone that nobody played.
    EXPECT_EQ(ai.chessBoard[c.point.first][c.point.second], 0);
    const int defence = AI::DefenceValue(ai.GetType(c.point.first, c.point.second, -1));
    EXPECT_GT(defence, 0);
    EXPECT_EQ(ai.GetMark(c.point.first, c.point.second), defence);

    // Without the rule the same point is a strong one of its own.
    Match free(1, false);
    // Here the attack value is added back, so the mark rises above the defence value alone and the
    // type returns to the ordinary range.
    free.With(c.stones);
    EXPECT_LE(free.Ai().GetType(c.point.first, c.point.second, 1), 15);
    EXPECT_GT(free.Ai().GetMark(c.point.first, c.point.second), defence);
  }
}

// White's live four at (7, 7) makes it black's best point by far, but it is
// black's double three: whatever the strength, the black computer passes
// over it for a legal point.
const Stones ForbiddenBestPoint = {{6, 7, 1}, {4, 4, -1}, {8, 7, 1}, {5, 5, -1}, {7, 6, 1},
                                  {6, 6, -1}, {7, 8, 1}, {12, 1, -1}, {2, 2, 1}, {1, 12, -1}};

TEST(AITest, BlackComputerNeverTakesAForbiddenPointWhileALegalOneIsLeft) {
  for (AI::AILevel level : Levels) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(level) << " seed " << seed);
      Match match(1, true, seed);
      match.With(ForbiddenBestPoint);
      AI& ai = match.Ai();
      // These two checks guard the setup: the point must be forbidden to black and still carry the
      // full defence value of a live four. Otherwise passing over it would prove nothing.
      ASSERT_EQ(ai.GetType(7, 7, 1), 20);
      ASSERT_EQ(ai.GetMark(7, 7), AI::DefenceValue(2));
      const Point move = match.Move(level);
      EXPECT_NE(move, Point(7, 7));
      EXPECT_LE(ai.GetType(move.first, move.second, 1), AI::TypeForbiddenBase);
    }
  }
}

// The same position without the rule: the point is black's best and is taken.
TEST(AITest, WithoutTheRuleTheSamePointIsTaken) {
  Match match(1, false);
  match.With(ForbiddenBestPoint);
  EXPECT_EQ(match.Move(AI::AILevel::Hard), Point(7, 7));
}

// Against a black person under the rule, a point black may not take needs no block.
TEST(AITest, WhiteComputerSpendsNothingOnBlacksForbiddenPoint) {
  Match match(0, true);
  match.With({{6, 7, 1}, {8, 7, 1}, {7, 6, 1}, {7, 8, 1}, {1, 1, -1}, {1, 3, -1}});
  EXPECT_EQ(match.Ai().GetType(7, 7, 1), 20);
  // The mark equals white's own attack value, so black's strong shape there adds no defence value.
  EXPECT_EQ(match.Ai().GetMark(7, 7), AI::AttackValue(match.Ai().GetType(7, 7, -1)));
}

TEST(AITest, PutChessJudgesOnlyBlackUnderTheRule) {
  const Stones cross = {{6, 7, 1}, {8, 7, 1}, {7, 6, 1}, {7, 8, 1}};
  for (const bool rule : {false, true}) {
    for (const int color : {1, -1}) {
      SCOPED_TRACE(testing::Message() << "rule " << rule << " colour " << color);
      Match match(0, rule);
      match.With(cross);
      // The stone is written straight into the array, so it already stands on the board when
      // PutChess judges it. The cross makes a double three for black, which is refused only with
      // the rule on.
      match.Ai().chessBoard[7][7] = color;
      const bool forbidden = rule && color == 1;
      EXPECT_EQ(match.Ai().PutChess(7, 7, color), forbidden ? AI::PutResult::Forbid : AI::PutResult::Success);
    }
  }
}

// Each level's kept set on two positions, written out: the first has nine
// points of the best mark, one 50 below and the next 250 below; the second
// one best point, one 10 below and the next 19460 below. So Easy keeps
// exactly 50 below, Normal exactly 10 below but not 50, Hard only the best.
TEST(AITest, EachLevelKeepsThePointsWithinItsMargin) {
  const std::set<Point> bestOfFirst = {{3, 5}, {4, 6}, {5, 5}, {7, 7}, {7, 9}, {8, 7}, {8, 9}, {9, 7}, {9, 9}};
  std::set<Point> fiftyBelow = bestOfFirst;
  fiftyBelow.insert({6, 6});
  struct Case {
    const char* name;
    Stones stones;
    std::set<Point> kept[3];  // Easy, Normal, Hard
  };
  const Case cases[] = {
      {"fifty below", {{4, 4, 1}, {9, 8, -1}, {8, 8, 1}, {5, 7, -1}}, {fiftyBelow, bestOfFirst, bestOfFirst}},
      {"ten below",
       {{7, 7, 1}, {5, 9, -1}, {5, 5, 1}, {10, 4, -1}, {10, 10, 1}, {9, 8, -1}, {4, 6, 1}, {8, 6, -1}, {7, 6, 1},
        {4, 5, -1}},
       {{{6, 6}, {8, 8}}, {{6, 6}, {8, 8}}, {{6, 6}}}},
  };
  Engine::LogCapture quiet;
  for (const Case& c : cases) {
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(testing::Message() << c.name << " level " << level);
      Match match(0, false, 7);
      match.With(c.stones);
      AI& ai = match.Ai();
      ai.aiLevel = Levels[level];
      std::set<Point> picked;
      // Nothing is placed between draws, so all 300 come from the same position. Comparing whole
      // sets catches both a point outside the margin and a kept point that is never drawn; with
      // ten even choices, the chance of missing a given one is 0.9 to the power 300.
      for (int i = 0; i < 300; ++i) {
        const AI::ChessPoint p = ai.GetBest();
        picked.insert({p.row, p.column});
        EXPECT_EQ(p.type, ai.aiType);
      }
      EXPECT_EQ(picked, c.kept[level]);
    }
  }
}

// Four equal best points around a lone centre stone, by symmetry.
TEST(AITest, HardPicksUniformlyAmongEqualBestPoints) {
  Match match(0, false, 12345);
  match.With({{7, 7, 1}});
  AI& ai = match.Ai();
  ai.aiLevel = AI::AILevel::Hard;
  Engine::LogCapture quiet;
  std::map<Point, int> counts;
  constexpr int Draws = 2000;
  for (int i = 0; i < Draws; ++i) {
    const AI::ChessPoint p = ai.GetBest();
    ++counts[{p.row, p.column}];
  }
  // A point that is never drawn has no entry in the map, so the number of entries has to be
  // checked before it is used as the number of choices.
  ASSERT_GE(counts.size(), 4u);
  const double expected = static_cast<double>(Draws) / counts.size();
  double chiSquare = 0;
  // With four points, 500 draws are expected for each. Counts of 520, 480, 510 and 490 would give
  // (400 + 400 + 100 + 100) / 500 = 2, far below the limit.
  for (const auto& [point, n] : counts) chiSquare += (n - expected) * (n - expected) / expected;
  // 0.1 % critical value for up to 7 degrees of freedom.
  EXPECT_LT(chiSquare, 24.3) << counts.size() << " points";
  // Eight points are seven degrees of freedom, the most the limit above is meant for.
  EXPECT_LE(counts.size(), 8u);
}

// Points are taken back newest first. With both gone, a further call returns false instead of
// reaching below the empty history.
TEST(AITest, RegretForgetsTheNewestPointDownToTheFirst) {
  Match match(0);
  match.With({{7, 7, 1}, {8, 8, -1}});
  AI& ai = match.Ai();
  EXPECT_TRUE(ai.Regret());
  EXPECT_EQ(ai.chessBoard[8][8], 0);
  EXPECT_EQ(ai.chessBoard[7][7], 1);
  EXPECT_TRUE(ai.Regret());
  EXPECT_EQ(ai.chessBoard[7][7], 0);
  EXPECT_FALSE(ai.Regret());
}

}  // namespace
