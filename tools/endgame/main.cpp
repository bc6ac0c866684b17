// endgame_books [output folder]: finds the endgame puzzles and writes the
// books and the chapter atlas (by default into the source tree's
// res/Book/EndGame). The same seeds give the same books, unless two hunts
// meet one position at once and the other takes it.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tools/endgame/BookWriter.h"
#include "tools/endgame/ChapterAtlas.h"
#include "tools/endgame/PuzzleHunt.h"

namespace {

struct Chapter {
  const char* name;
  int blackStones;  // length of every line of the chapter
};

// Each chapter asks one more black stone than the one before, up to seven:
// longer lines that no stone cuts short are too rare to fill a chapter, so
// the last two chapters both ask seven.
constexpr Chapter Chapters[] = {
    {"初出茅庐", 2}, {"小试锋芒", 3}, {"渐入佳境", 4}, {"登堂入室", 5},
    {"炉火纯青", 6}, {"出神入化", 7}, {"登峰造极", 7},
};
// The chapter list counts a chapter as solved above level 90.
constexpr int LevelsPerChapter = 90;
constexpr uint64_t Seed = 15;
constexpr int MaxGames = 400000;

// The hunts run side by side, each on its own seed; long lines are rare, so
// their levels are shared out among several hunts. Each hunt lets a shape
// take half its levels (rounded down), so the shares of a length keep every
// shape within half the chapter and still add up to it with two shapes.
using Share = std::map<int, int>;  // black stones -> levels
struct Hunt {
  Share share;
  int sevenChapter = 6;  // the chapter its seven-stone levels go to
};
const std::vector<Hunt> Hunts = {
    {{{2, 90}, {3, 90}, {4, 90}, {5, 90}, {6, 20}}},
    {{{6, 70}}},
    {{{7, 24}}}, {{{7, 22}}}, {{{7, 22}}}, {{{7, 22}}},
    {{{7, 24}}, 7}, {{{7, 22}}, 7}, {{{7, 22}}, 7}, {{{7, 22}}, 7},
};

int ChapterOf(const Hunt& hunt, int blackStones) { return blackStones == 7 ? hunt.sevenChapter : blackStones - 1; }

// Easier levels first: fewer false leads per winning first stone.
std::vector<Puzzle> Ordered(std::vector<Puzzle> levels) {
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Puzzle& a, const Puzzle& b) { return a.hardness < b.hardness; });
  return levels;
}

void PrintMix(int chapter, int blackStones, const std::vector<Puzzle>& levels) {
  ShapeTally tally;
  for (const Puzzle& level : levels) tally.Add(level.shape);
  std::printf("chapter %d: %zu levels of %d black stones; open four from a straight three %d, from a split three %d, "
              "double four %d; four-threes %d, split fours %d, edge fours %d\n",
              chapter, levels.size(), blackStones, tally.shapes[0], tally.shapes[1], tally.shapes[2],
              tally.fourThrees, tally.brokenFours, tally.edgeFours);
}

// Every hunt's levels by chapter; false when a hunt fell short.
bool HuntAll(std::map<int, std::vector<Puzzle>>& levels) {
  TakenPositions taken;
  std::vector<std::unique_ptr<PuzzleHunt>> hunts;
  for (size_t i = 0; i < Hunts.size(); ++i) hunts.push_back(std::make_unique<PuzzleHunt>(Seed + i, Hunts[i].share, taken));
  std::vector<char> met(hunts.size(), 0);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < hunts.size(); ++i) {
    threads.emplace_back([&, i] { met[i] = hunts[i]->Run(MaxGames); });
  }
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < hunts.size(); ++i) {
    if (!met[i]) return false;
    for (const auto& [stones, count] : Hunts[i].share) {
      for (const Puzzle& level : hunts[i]->Found(stones)) levels[ChapterOf(Hunts[i], stones)].push_back(level);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : GOMOKU_ENDGAME_DIR;
  Engine::Log::SetSink([](const Engine::LogEntry&) {});  // the computer logs every move

  std::map<int, std::vector<Puzzle>> found;
  if (!HuntAll(found)) {
    std::fprintf(stderr, "Not enough levels found\n");
    return 1;
  }

  try {
    const BookWriter books(folder);
    std::vector<std::string> names;
    std::vector<BoardGrid> firstBoards;
    int number = 0;
    for (const Chapter& chapter : Chapters) {
      const std::vector<Puzzle> levels = Ordered(found[++number]);
      books.WriteChapter(number, levels);
      names.emplace_back(chapter.name);
      firstBoards.push_back(levels.front().grid);
      PrintMix(number, chapter.blackStones, levels);
    }
    books.WriteIndex(names);
    ChapterAtlas::Write(folder, firstBoards);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
