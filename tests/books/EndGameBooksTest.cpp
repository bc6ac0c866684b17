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
#include "tools/endgame/ChapterAtlas.h"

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

bool Has(const std::vector<Point>& points, Point p) { return std::find(points.begin(), points.end(), p) != points.end(); }

// Whether a black stone at p, on a board without a black four, leaves a
// five point: any new one lies within four points of p along its lines.
bool MakesAFour(VeDidaPosition& pos, Point p) {
  constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  pos.PieceBoard[p.x][p.y] = 1;
  bool four = false;
  for (const auto& d : Directions) {
    for (int k = -4; k <= 4 && !four; ++k) {
      const int x = p.x + k * d[0];
      const int y = p.y + k * d[1];
      if (k == 0 || !OnBoard(x, y) || pos.PieceBoard[x][y] != 0) continue;
      pos.PieceBoard[x][y] = 1;
      four = pos.IsWin(x, y, 1);
      pos.PieceBoard[x][y] = 0;
    }
  }
  pos.PieceBoard[p.x][p.y] = 0;
  return four;
}

// Empty points where a black stone makes a four.
int FourStarts(VeDidaPosition& pos) {
  int starts = 0;
  for (int x = 0; x < BoardSize; ++x) {
    for (int y = 0; y < BoardSize; ++y) starts += pos.PieceBoard[x][y] == 0 && MakesAFour(pos, {x, y});
  }
  return starts;
}

// A book line replayed stone by stone on the grid (no judging).
struct Line {
  BoardGrid start;
  std::vector<Point> moves;

  int BlackStones() const { return static_cast<int>(moves.size() + 1) / 2; }
  Point Black(int i) const { return moves[static_cast<size_t>(2 * i)]; }
  Point White(int i) const { return moves[static_cast<size_t>(2 * i + 1)]; }
  // The grid after `steps` black stones and their replies.
  BoardGrid After(int steps) const {
    BoardGrid grid = start;
    for (int i = 0; i < steps; ++i) {
      grid[Black(i).x][Black(i).y] = 1;
      grid[White(i).x][White(i).y] = -1;
    }
    return grid;
  }
};

// Unit step from a to b along a line of the board, (0, 0) when none.
Point Step(Point a, Point b) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return {0, 0};
  return {(dx > 0) - (dx < 0), (dy > 0) - (dy < 0)};
}
bool SameLine(Point a, Point b) { return (a.x == b.x && a.y == b.y) || (a.x == -b.x && a.y == -b.y); }
int Distance(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

enum Shape { StraightThree, SplitThree, DoubleFour, Shapes };

// How the stone before the five leaves two five points, judged on the board;
// `fourThree` tells whether the stone before it lies in the open four too.
Shape WinningShape(VeDidaPosition& pos, const Line& line, bool& fourThree) {
  const int n = line.BlackStones();
  const Point stone = line.Black(n - 2);
  pos.PieceBoard = line.After(n - 2);
  pos.PieceBoard[stone.x][stone.y] = 1;
  const std::vector<Point> fives = FivePoints(pos, 1);
  fourThree = false;
  if (fives.size() != 2 || !SameLine(Step(stone, fives[0]), Step(stone, fives[1])) ||
      Distance(fives[0], fives[1]) != 5) {
    return DoubleFour;
  }
  const auto between = [&](Point p) {
    return SameLine(Step(fives[0], p), Step(fives[0], fives[1])) && Distance(p, fives[0]) < 5 &&
           Distance(p, fives[1]) < 5;
  };
  fourThree = n >= 3 && between(line.Black(n - 3));
  return Distance(stone, fives[0]) == 1 || Distance(stone, fives[1]) == 1 ? StraightThree : SplitThree;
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

  static Line LineOf(const EndGameLevel& level) {
    Line line{Open(level)->Pos.PieceBoard, {}};
    for (const int code : level.MoveList) line.moves.push_back(ToPoint(code));
    return line;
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

// Each image's band shows the chapter's number in white digits and one
// filled pip per step of difficulty, on a colour that reddens chapter by chapter.
TEST_F(ShippedBooks, ChapterImagesShowTheirNumberAndDifficulty) {
  using Atlas = ChapterAtlas;
  int previousRedness = -256;
  std::vector<std::vector<bool>> digits;
  for (const EndGameChapterInfo& info : Chapters()) {
    SCOPED_TRACE("chapter " + std::to_string(info.Index));
    const Engine::Texture2D& image = *info.Img->Texture();
    const int left = static_cast<int>(info.Img->rect().x);
    const int bottom = static_cast<int>(info.Img->rect().y);
    const auto at = [&](int x, int y) { return image.GetPixel(left + x, bottom + y); };
    const auto white = [](Engine::Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; };

    int filled = 0;
    for (int pip = 0; pip < static_cast<int>(Chapters().size()); ++pip) {
      filled += white(at(Atlas::PipCentreX(pip), Atlas::PipCentreY));
    }
    EXPECT_EQ(filled, info.Index);

    const Engine::Color32 band = at(Atlas::SpriteSize - 6, Atlas::PipCentreY);
    const int redness = band.r - band.g;
    EXPECT_GT(redness, previousRedness);
    previousRedness = redness;

    std::vector<bool> digit;
    for (int x = 0; x < Atlas::PipCentreX(0) - Atlas::PipRadius - 2; ++x) {
      for (int y = Atlas::SpriteSize - Atlas::BandHeight; y < Atlas::SpriteSize; ++y) digit.push_back(white(at(x, y)));
    }
    EXPECT_GT(std::count(digit.begin(), digit.end(), true), 20);
    EXPECT_EQ(std::find(digits.begin(), digits.end(), digit), digits.end()) << "the same number as another chapter";
    digits.push_back(std::move(digit));
  }
}

// Chapter 1 is won in two black stones and each later one asks one more, up
// to seven: the last two chapters both ask seven.
TEST_F(ShippedBooks, ChaptersHoldNinetyLevelsOfRisingLength) {
  const std::vector<int> expected = {2, 3, 4, 5, 6, 7, 7};
  ASSERT_EQ(Chapters().size(), expected.size());
  for (const EndGameChapterInfo& info : Chapters()) {
    SCOPED_TRACE("chapter " + std::to_string(info.Index));
    const auto chapter = EndGameChapter::Load(info.Index);
    ASSERT_EQ(chapter->MaxIndex(), 90);
    // Black's stones in the line: every other move from the first.
    const size_t length = chapter->GetLevel(1)->MoveList.size();
    const int blackStones = static_cast<int>(length + 1) / 2;
    for (int i = 1; i <= chapter->MaxIndex(); ++i) EXPECT_EQ(chapter->GetLevel(i)->MoveList.size(), length);
    EXPECT_EQ(blackStones, expected[static_cast<size_t>(info.Index - 1)]);
  }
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

// The computer answers from the book by the stone's place in the line, so a
// later stone of the line played early must not win sooner: it may make no
// five at once, and no four that the book's next reply leaves open, while
// more than two black stones are still to play.
TEST_F(ShippedBooks, NoLaterStonePlayedEarlyCutsALineShort) {
  for (const EndGameChapterInfo& info : Chapters()) {
    const auto chapter = EndGameChapter::Load(info.Index);
    for (int i = 1; i <= chapter->MaxIndex(); ++i) {
      const auto level = chapter->GetLevel(i);
      const Line line = LineOf(*level);
      auto rig = Open(*level);
      VeDidaPosition& pos = rig->Pos;
      const int n = line.BlackStones();
      for (int step = 0; n - step > 2; ++step) {
        pos.PieceBoard = line.After(step);
        const std::vector<Point> fivesNow = FivePoints(pos, 1);
        for (int later = step + 1; later < n; ++later) {
          SCOPED_TRACE(testing::Message() << "chapter " << info.Index << " level " << i << " step " << step
                                          << " stone " << later);
          const Point p = line.Black(later);
          EXPECT_FALSE(Has(fivesNow, p)) << "a five at once";
          pos.PieceBoard[p.x][p.y] = 1;
          for (const Point five : FivePoints(pos, 1)) EXPECT_EQ(five, line.White(step)) << "an open four";
          pos.PieceBoard[p.x][p.y] = 0;
        }
      }
    }
  }
}

// Several first stones make a four, so the player must find the right one.
TEST_F(ShippedBooks, EveryLevelOffersSeveralFours) {
  for (const EndGameChapterInfo& info : Chapters()) {
    const auto chapter = EndGameChapter::Load(info.Index);
    for (int i = 1; i <= chapter->MaxIndex(); ++i) {
      auto rig = Open(*chapter->GetLevel(i));
      EXPECT_GE(FourStarts(rig->Pos), 3) << "chapter " << info.Index << " level " << i;
    }
  }
}

// No winning shape (an open four from a straight three, from a split three,
// a double four) takes more than half the levels of a chapter; a tenth of
// the levels each hold a split four and a four on the board's edge; and
// past the first chapter four-threes appear.
TEST_F(ShippedBooks, EachChapterMixesItsShapes) {
  for (const EndGameChapterInfo& info : Chapters()) {
    SCOPED_TRACE("chapter " + std::to_string(info.Index));
    const auto chapter = EndGameChapter::Load(info.Index);
    std::array<int, Shapes> shapes{};
    int fourThrees = 0;
    int split = 0;
    int edge = 0;
    for (int i = 1; i <= chapter->MaxIndex(); ++i) {
      const auto level = chapter->GetLevel(i);
      const Line line = LineOf(*level);
      auto rig = Open(*level);
      VeDidaPosition& pos = rig->Pos;
      bool fourThree = false;
      ++shapes[WinningShape(pos, line, fourThree)];
      fourThrees += fourThree;
      bool hasSplit = false;
      bool hasEdge = false;
      for (int k = 0; k + 1 < line.BlackStones(); ++k) {
        const Point stone = line.Black(k);
        pos.PieceBoard = line.After(k);
        pos.PieceBoard[stone.x][stone.y] = 1;
        for (const Point five : FivePoints(pos, 1)) {
          const Point d = Step(five, stone);
          const auto black = [&](int x, int y) { return OnBoard(x, y) && pos.PieceBoard[x][y] == 1; };
          hasSplit = hasSplit || (black(five.x + d.x, five.y + d.y) && black(five.x - d.x, five.y - d.y));
          hasEdge = hasEdge || five.x == 0 || five.y == 0 || five.x == BoardSize - 1 || five.y == BoardSize - 1;
        }
      }
      split += hasSplit;
      edge += hasEdge;
    }
    const int levels = chapter->MaxIndex();
    for (int shape = 0; shape < Shapes; ++shape) EXPECT_LE(shapes[shape], levels / 2) << "shape " << shape;
    EXPECT_GE(split, levels / 10);
    EXPECT_GE(edge, levels / 10);
    if (info.Index > 1) {
      EXPECT_GE(fourThrees, levels / 10);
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
