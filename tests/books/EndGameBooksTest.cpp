// The shipped endgame books, read through the game's own loaders and
// replayed on a real position: every book line must be a win by fours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CChessUtil.h"
#include "core/EndGameChapter.h"
#include "core/EndGameChapterInfo.h"
#include "core/EndGameLevel.h"
#include "core/services/LocalText.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "tests/core/CoreFakes.h"
#include "tests/support/TempDir.h"

namespace {

struct Point {
  int x;
  int y;
  friend bool operator==(const Point&, const Point&) = default;
};

Point ToPoint(int code) {
  const auto loc = CChessUtil::MV2LOC(code);
  return {static_cast<int>(loc.x), static_cast<int>(loc.y)};
}

// Every empty point where a stone of `color` would make five, by trying them all.
std::vector<Point> FivePoints(VeDidaPosition& pos, int color) {
  std::vector<Point> points;
  for (int x = 0; x < BoardSize; ++x) {
    for (int y = 0; y < BoardSize; ++y) {
      if (pos.PieceBoard[x][y] != 0) continue;
      pos.PieceBoard[x][y] = color;
      if (pos.IsWin(x, y, color)) points.push_back({x, y});
      pos.PieceBoard[x][y] = 0;
    }
  }
  return points;
}

// The smallest stone list over the board's eight symmetries.
std::vector<int> SymmetryKey(const BoardGrid& grid) {
  constexpr int n = BoardSize - 1;
  std::vector<int> best;
  for (int s = 0; s < 8; ++s) {
    std::vector<int> stones;
    for (int x = 0; x < BoardSize; ++x) {
      for (int y = 0; y < BoardSize; ++y) {
        if (grid[x][y] == 0) continue;
        const int a = (s & 1) ? n - x : x;
        const int b = (s & 2) ? n - y : y;
        const int tx = (s & 4) ? b : a;
        const int ty = (s & 4) ? a : b;
        stones.push_back((tx * BoardSize + ty) * 2 + (grid[x][y] == 1 ? 1 : 0));
      }
    }
    std::sort(stones.begin(), stones.end());
    if (best.empty() || stones < best) best = stones;
  }
  return best;
}

class ShippedBooks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    data_ = new Gomoku::Test::TempDir;  // an empty download folder: the books as shipped
    Engine::DataFolders::SetWritableData(data_->Path());
    LocalText::Install({}, [] { return true; });
    chapters_ = new std::vector<EndGameChapterInfo>(EndGameChapterInfo::Load());
  }
  static void TearDownTestSuite() {
    delete chapters_;
    LocalText::Install({}, {});
    Engine::Runtime::Reset();
    Engine::DataFolders::Reset();
    delete data_;
  }

  static const std::vector<EndGameChapterInfo>& Chapters() { return *chapters_; }

  // Sets up the level's position as a puzzle match does.
  static std::unique_ptr<Gomoku::Test::PositionRig> Open(const EndGameLevel& level) {
    MatchSetup puzzle;
    puzzle.Mode = GameMode::LocalEndGame;
    auto rig = std::make_unique<Gomoku::Test::PositionRig>(puzzle);
    rig->Start();
    rig->Pos.ParseFen(level.FEN);
    return rig;
  }

  Engine::LogCapture quiet_;  // every text read and every five is logged

 private:
  static inline std::vector<EndGameChapterInfo>* chapters_ = nullptr;
  static inline Gomoku::Test::TempDir* data_ = nullptr;
};

TEST_F(ShippedBooks, IndexNamesEveryChapterInChineseWithItsImage) {
  ASSERT_GE(Chapters().size(), 5u);
  for (const EndGameChapterInfo& info : Chapters()) {
    SCOPED_TRACE("chapter " + std::to_string(info.Index));
    // Chinese characters take three bytes each in UTF-8, all above 0x7F.
    ASSERT_GE(info.Name.size(), 6u);
    EXPECT_TRUE(std::all_of(info.Name.begin(), info.Name.end(), [](char c) { return (c & 0x80) != 0; }));
    ASSERT_NE(info.Img, nullptr);
    const Engine::Rect rect = info.Img->rect();
    EXPECT_GT(rect.width, 0);
    EXPECT_EQ(rect.width, rect.height);
  }
}

// The first position of the chapter shows in its image: a stone's point is
// near black or near white, the wood around it is neither.
TEST_F(ShippedBooks, ChapterImagesShowStonesOnWood) {
  for (const EndGameChapterInfo& info : Chapters()) {
    SCOPED_TRACE("chapter " + std::to_string(info.Index));
    const Engine::Texture2D& image = *info.Img->Texture();
    const Engine::Rect rect = info.Img->rect();
    std::map<char, int> shades;
    for (int x = 0; x < static_cast<int>(rect.width); ++x) {
      for (int y = 0; y < static_cast<int>(rect.height); ++y) {
        const Engine::Color32 c = image.GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
        const int light = (c.r + c.g + c.b) / 3;
        ++shades[light < 40 ? 'b' : light > 230 ? 'w' : c.r > c.b + 60 ? 'o' : '?'];
        EXPECT_EQ(c.a, 255);
      }
    }
    EXPECT_GT(shades['b'], 50);
    EXPECT_GT(shades['w'], 50);
    EXPECT_GT(shades['o'], static_cast<int>(rect.width * rect.height) / 2);
  }
}

// Chapter 1 is won in two black stones, each later chapter asks more.
TEST_F(ShippedBooks, ChaptersHoldNinetyLevelsOfRisingLength) {
  int previous = 1;
  for (const EndGameChapterInfo& info : Chapters()) {
    SCOPED_TRACE("chapter " + std::to_string(info.Index));
    const auto chapter = EndGameChapter::Load(info.Index);
    ASSERT_EQ(chapter->MaxIndex(), 90);
    // Black's stones in the line: every other move from the first.
    const size_t length = chapter->GetLevel(1)->MoveList.size();
    const int blackStones = static_cast<int>(length + 1) / 2;
    for (int i = 1; i <= chapter->MaxIndex(); ++i) EXPECT_EQ(chapter->GetLevel(i)->MoveList.size(), length);
    if (info.Index == 1) {
      EXPECT_EQ(blackStones, 2);
    }
    EXPECT_GT(blackStones, previous);
    previous = blackStones;
  }
  EXPECT_GE(previous, 5);
}

// Black to move, no five, no four of either side; then black's stones make
// fours, white blocks each, a stone with two five points is followed by the
// five, and white never makes a four of its own.
TEST_F(ShippedBooks, EveryLineWinsByContinuousFours) {
  for (const EndGameChapterInfo& info : Chapters()) {
    const auto chapter = EndGameChapter::Load(info.Index);
    for (int i = 1; i <= chapter->MaxIndex(); ++i) {
      const auto level = chapter->GetLevel(i);
      SCOPED_TRACE("chapter " + std::to_string(info.Index) + " level " + std::to_string(i) + ": " + level->FEN);
      auto rig = Open(*level);
      VeDidaPosition& pos = rig->Pos;
      ASSERT_EQ(rig->Host.PuzzleResets, std::vector<int>{static_cast<int>(pos.mvList.size())});
      ASSERT_EQ(pos.mvList.size() % 2, 0u);
      ASSERT_EQ(pos.Side, 0);
      ASSERT_FALSE(pos.Win || pos.IsFull);
      ASSERT_TRUE(FivePoints(pos, 1).empty());
      ASSERT_TRUE(FivePoints(pos, -1).empty());

      const std::vector<int>& line = level->MoveList;
      ASSERT_EQ(line.size() % 2, 1u);
      std::vector<Point> fives;
      for (size_t k = 0; k < line.size(); ++k) {
        SCOPED_TRACE("move " + std::to_string(k));
        const Point p = ToPoint(line[k]);
        ASSERT_EQ(CChessUtil::DROP_MV(p.x, p.y), line[k]);
        ASSERT_TRUE(OnBoard(p.x, p.y));
        ASSERT_EQ(pos.PieceBoard[p.x][p.y], 0);
        const bool black = k % 2 == 0;
        if (!black) {
          ASSERT_NE(std::find(fives.begin(), fives.end(), p), fives.end()) << "white does not block";
        }
        rig->Play(p.x, p.y, black ? 1 : -1);
        const bool last = k + 1 == line.size();
        ASSERT_EQ(pos.Win, last);
        if (!black) {
          ASSERT_TRUE(FivePoints(pos, -1).empty()) << "white makes a four";
          continue;
        }
        if (last) break;
        fives = FivePoints(pos, 1);
        ASSERT_FALSE(fives.empty()) << "black makes no four";
        // Two five points: white blocks one and black's next stone is the five.
        if (fives.size() > 1) {
          ASSERT_EQ(k + 3, line.size());
        }
      }
    }
  }
}

TEST_F(ShippedBooks, NoLevelRepeatsAnotherUnderTheBoardsSymmetries) {
  std::map<std::vector<int>, std::string> seen;
  for (const EndGameChapterInfo& info : Chapters()) {
    const auto chapter = EndGameChapter::Load(info.Index);
    for (int i = 1; i <= chapter->MaxIndex(); ++i) {
      const std::string name = std::to_string(info.Index) + "-" + std::to_string(i);
      const auto [first, added] = seen.emplace(SymmetryKey(Open(*chapter->GetLevel(i))->Pos.PieceBoard), name);
      EXPECT_TRUE(added) << "level " << name << " repeats level " << first->second;
    }
  }
}

}  // namespace
