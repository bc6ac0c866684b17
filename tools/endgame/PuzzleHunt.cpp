/*
 * Plays seeded games of the computer against itself and turns positions from them into puzzles.
 * Run starts game after game until LongestWanted is 0 or the games run out. PlayOpening scatters a
 * few random stones, ComputerMove adds the rest, and once enough stones lie, Consider tests the
 * board whenever black is to move. What passes goes into found_, which Wanted and Fits read back,
 * so each level kept narrows what later games may add.
 */
#include "tools/endgame/PuzzleHunt.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/AI.h"
#include "core/CChessUtil.h"
#include "core/ICoreSettings.h"
#include "core/IPositionHost.h"
#include "core/VeDidaPosition.h"
#include "tools/endgame/BoardPoint.h"
#include "tools/endgame/BookLine.h"
#include "tools/endgame/FourSearch.h"
#include "tools/endgame/Threats.h"

namespace {

// No stored settings: black moves first and no move is forbidden, as in a puzzle.
class NoSettings : public ICoreSettings {
 public:
  bool GetBool(std::string_view, bool opt) const override { return opt; }
};

}  // namespace

// The hunt keeps a reference to taken, which must outlive it.
PuzzleHunt::PuzzleHunt(uint64_t seed, std::map<int, int> wanted, TakenPositions& taken)
    : seed_(seed), random_(seed), wanted_(std::move(wanted)), taken_(taken) {}

bool PuzzleHunt::Run(int maxGames) {
  for (int game = 1; game <= maxGames && LongestWanted() > 0; ++game) {
    PlayGame();
    if (game % ProgressEvery == 0) Report(game);
  }
  return LongestWanted() == 0;
}

void PuzzleHunt::Report(int games) const {
  std::fprintf(stderr, "seed %llu, %d games:", static_cast<unsigned long long>(seed_), games);
  for (const auto& [stones, levels] : found_) {
    ShapeTally tally;
    for (const Puzzle& level : levels) tally.Add(level.shape);
    std::fprintf(stderr, " %d stones %zu (%d %d %d; %d %d %d);", stones, levels.size(), tally.shapes[0],
                 tally.shapes[1], tally.shapes[2], tally.fourThrees, tally.brokenFours, tally.edgeFours);
  }
  std::fprintf(stderr, "\n");
}

bool PuzzleHunt::Wanted(int blackStones) const {
  const auto want = wanted_.find(blackStones);
  if (want == wanted_.end()) return false;
  const auto have = found_.find(blackStones);
  return (have == found_.end() ? 0 : static_cast<int>(have->second.size())) < want->second;
}

// The length must be a key of wanted_, or at() throws; Consider asks Wanted first. With a quota of
// 90 a shape is full at 45 levels, and after 81 levels without a split four only lines with one
// still fit; the same goes for edge fours.
bool PuzzleHunt::Fits(int blackStones, const LineShape& shape) const {
  const int quota = wanted_.at(blackStones);
  const auto have = found_.find(blackStones);
  if (have == found_.end()) return true;
  const std::vector<Puzzle>& levels = have->second;
  const auto count = [&](auto&& pred) { return static_cast<int>(std::count_if(levels.begin(), levels.end(), pred)); };
  if (count([&](const Puzzle& p) { return p.shape.shape == shape.shape; }) >= quota / 2) return false;
  // The last tenth of the places is kept for the rarer fours.
  const int reserved = quota - quota / 10;
  if (!shape.brokenFour && count([](const Puzzle& p) { return !p.shape.brokenFour; }) >= reserved) return false;
  if (!shape.edgeFour && count([](const Puzzle& p) { return !p.shape.edgeFour; }) >= reserved) return false;
  return true;
}

int PuzzleHunt::LongestWanted() const {
  int longest = 0;
  for (const auto& [stones, count] : wanted_) {
    // The map runs in ascending order, so the last hit is the longest; 0 means that every count is
    // met.
    if (Wanted(stones)) longest = stones;
  }
  return longest;
}

void PuzzleHunt::PlayGame() {
  NoSettings settings;
  VeDidaPosition pos(NullPositionHost::Instance(), settings, random_);
  pos.StartGame();
  PlayOpening(pos);
  // Each side keeps one strength for the game; the weaker ones leave more wins.
  const int levels[2] = {random_.Range(0, 2), random_.Range(0, 3)};
  while (static_cast<int>(pos.mvList.size()) < MaxStones) {
    if (!ComputerMove(pos, levels[pos.Side])) return;
    const int stones = static_cast<int>(pos.mvList.size());
    // An even count means white has just played, so black is to move.
    if (stones % 2 == 0 && stones >= MinStones && Consider(pos.PieceBoard)) return;
  }
}

// A few stones at random near the centre and near each other, so that no
// two games begin alike.
void PuzzleHunt::PlayOpening(VeDidaPosition& pos) {
  if (!Drop(pos, random_.Range(5, 10), random_.Range(5, 10))) return;
  const int stones = random_.Range(2, 7);
  while (static_cast<int>(pos.mvList.size()) < stones) {
    const auto near = CChessUtil::MV2LOC(pos.mvList[random_.Range(0, static_cast<int>(pos.mvList.size()))]);
    const int x = static_cast<int>(near.x) + random_.Range(-2, 3);
    const int y = static_cast<int>(near.y) + random_.Range(-2, 3);
    if (OnBoard(x, y) && pos.PieceBoard[x][y] == 0 && !Drop(pos, x, y)) return;
  }
}

bool PuzzleHunt::Drop(VeDidaPosition& pos, int x, int y) {
  pos.LocalPlay(x, y, pos.Side == 0 ? 1 : -1);
  pos.MakeDrop(CChessUtil::DROP_MV(x, y));
  return !pos.Win && !pos.IsFull;
}

bool PuzzleHunt::ComputerMove(VeDidaPosition& pos, int level) {
  const int color = pos.Side == 0 ? 1 : -1;
  pos.Ai->aiType = static_cast<AI::PlayerType>(color);
  pos.Ai->playerType = static_cast<AI::PlayerType>(-color);
  int px = -1;
  int py = -1;
  // The callback must run before AIPlay returns, since px and py are read right after.
  pos.AIPlay(static_cast<AI::AILevel>(level), 0, 0, 0, [&](int x, int y) {
    px = x;
    py = y;
  });
  pos.MakeDrop(CChessUtil::DROP_MV(px, py));
  return !pos.Win && !pos.IsFull;
}

// The first test also gives FourSearch the four-free grid it requires. Each search gets its own
// object, and so a full node budget.
bool PuzzleHunt::Consider(const BoardGrid& grid) {
  // Black is to find the win: neither side may hold a four already.
  if (!Threats::FivePoints(grid, 1).empty() || !Threats::FivePoints(grid, -1).empty()) return false;
  if (FourSearch(grid).FourStarts() < MinFourStarts) return false;
  const int stones = FourSearch(grid).ShortestWin(LongestWanted());
  if (stones == 0 || !Wanted(stones)) return false;
  LineShape shape;
  std::vector<int> line = FourSearch(grid).CleanLine(stones, [&](const std::vector<int>& candidate) {
    const BookLine book(grid, candidate);
    // shape keeps the last candidate tried, so it matches the line only if CleanLine stops at the
    // one accepted here.
    shape = book.Shape();
    return !book.HasShortCut() && Fits(stones, shape);
  });
  // Take runs only once a line is found, since it uses the key up: a position dropped below stays
  // taken.
  if (line.empty() || !taken_.Take(SymmetryKey(grid))) return false;

  FourSearch counts(grid);
  const int starts = counts.WinningStarts(stones);
  if (counts.OutOfBudget() || starts == 0) return false;
  // With 6 four-making first stones of which 2 win, hardness is 3. The test above keeps out a
  // division by zero and a count cut short by the budget.
  const double hardness = static_cast<double>(counts.FourStarts()) / starts;
  found_[stones].push_back(Puzzle{grid, std::move(line), hardness, shape});
  return true;
}
