// endgame_books [output folder]: finds the endgame puzzles and writes the
// books and the chapter atlas (by default into the source tree's
// res/Book/EndGame). The same seed always gives the same books.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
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

// Each chapter asks one more black stone than the one before.
constexpr Chapter Chapters[] = {
    {"初出茅庐", 2}, {"小试锋芒", 3}, {"渐入佳境", 4}, {"登堂入室", 5}, {"炉火纯青", 6}, {"出神入化", 7}, {"登峰造极", 8},
};
// The chapter list counts a chapter as solved above level 90.
constexpr int LevelsPerChapter = 90;
constexpr uint64_t Seed = 15;
constexpr int MaxGames = 2000000;

// Easier levels first: fewer false leads per winning first stone.
std::vector<Puzzle> Ordered(std::vector<Puzzle> levels) {
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Puzzle& a, const Puzzle& b) { return a.hardness < b.hardness; });
  return levels;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : GOMOKU_ENDGAME_DIR;
  Engine::Log::SetSink([](const Engine::LogEntry&) {});  // the computer logs every move

  std::map<int, int> wanted;
  for (const Chapter& chapter : Chapters) wanted[chapter.blackStones] = LevelsPerChapter;
  PuzzleHunt hunt(Seed, wanted);
  if (!hunt.Run(MaxGames)) {
    std::fprintf(stderr, "Not enough levels found\n");
    return 1;
  }

  try {
    const BookWriter books(folder);
    std::vector<std::string> names;
    std::vector<BoardGrid> firstBoards;
    int number = 0;
    for (const Chapter& chapter : Chapters) {
      const std::vector<Puzzle> levels = Ordered(hunt.Found(chapter.blackStones));
      books.WriteChapter(++number, levels);
      names.emplace_back(chapter.name);
      firstBoards.push_back(levels.front().grid);
      std::printf("chapter %d: %zu levels of %d black stones\n", number, levels.size(), chapter.blackStones);
    }
    books.WriteIndex(names);
    ChapterAtlas::Write(folder, firstBoards);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
