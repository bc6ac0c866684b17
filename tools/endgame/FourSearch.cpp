/*
 * Searches for a black win made of fours, where white's replies are forced blocks. ShortestWin
 * raises the stone limit step by step; CleanLine searches one limit and records the moves. Wins
 * picks the candidate fours, WinsWithFour plays one and either finishes or passes a single block
 * to WinsAfterBlock, which calls Wins again with one stone fewer. They share one grid and its
 * hash, so each Put is matched by a Take on the way back.
 */
#include "tools/endgame/FourSearch.h"

#include <array>
#include <random>

#include "tools/endgame/Threats.h"

namespace {

// One random key per point and colour; the hash of a grid is their exclusive or.
const std::array<std::array<uint64_t, 2>, BoardCells>& Keys() {
  static const auto keys = [] {
    std::array<std::array<uint64_t, 2>, BoardCells> k{};
    // The fixed seed gives the same keys in every run.
    std::mt19937_64 gen(20241231);
    for (auto& point : k) point = {gen(), gen()};
    return k;
  }();
  return keys;
}

uint64_t Key(BoardPoint p, int color) { return Keys()[p.x + BoardSize * p.y][color == 1 ? 0 : 1]; }

bool Contains(const std::vector<BoardPoint>& points, BoardPoint p) {
  for (const BoardPoint q : points) {
    if (q == p) return true;
  }
  return false;
}

}  // namespace

FourSearch::FourSearch(const BoardGrid& grid) : grid_(grid) {
  for (int x = 0; x < BoardSize; ++x) {
    for (int y = 0; y < BoardSize; ++y) {
      if (grid_[x][y] != 0) hash_ ^= Key({x, y}, grid_[x][y]);
    }
  }
}

void FourSearch::Put(BoardPoint p, int color) {
  grid_[p.x][p.y] = color;
  hash_ ^= Key(p, color);
}

void FourSearch::Take(BoardPoint p, int color) {
  grid_[p.x][p.y] = 0;
  // Applying the same key twice cancels it, so Take restores the hash if it names the colour that
  // was put.
  hash_ ^= Key(p, color);
}

int FourSearch::ShortestWin(int maxStones) {
  // Two stones are the least, a four and then the five; as the limit grows by one, the first
  // success is the shortest. 0 means no win within the limit or the budget.
  for (int stones = 2; stones <= maxStones && !OutOfBudget(); ++stones) {
    if (Wins(stones, false, nullptr)) return OutOfBudget() ? 0 : stones;
  }
  return 0;
}

std::vector<int> FourSearch::CleanLine(int stones, const LineFilter& accept) {
  std::vector<int> line;
  accept_ = &accept;
  if (!Wins(stones, true, &line) || OutOfBudget()) line.clear();
  // The pointer refers to the caller's filter, so it is cleared before returning.
  accept_ = nullptr;
  return line;
}

int FourSearch::WinningStarts(int stones) {
  int starts = 0;
  for (const BoardPoint four : Threats::FourPoints(grid_, 1)) {
    if (WinsWithFour(four, stones, false, nullptr)) ++starts;
  }
  return starts;
}

int FourSearch::FourStarts() const { return static_cast<int>(Threats::FourPoints(grid_, 1).size()); }

// Black to move, holding no five point.
bool FourSearch::Wins(int stones, bool clean, std::vector<int>* line) {
  if (stones < 2 || OutOfBudget()) return false;
  auto& failed = failed_[clean ? 1 : 0];
  const auto known = failed.find(hash_);
  // A position that failed with 5 stones is not tried again with 3. Clean and ordinary searches
  // keep separate tables because a clean one accepts fewer wins.
  if (known != failed.end() && known->second >= stones) return false;
  ++nodes_;

  std::vector<BoardPoint> fours = Threats::FourPoints(grid_, 1);
  const std::vector<BoardPoint> whiteFives = Threats::FivePoints(grid_, -1);
  // One black stone cannot block two five points.
  if (whiteFives.size() > 1) return false;
  // A white four must be answered on its five point, by a four of black's own.
  if (whiteFives.size() == 1) fours = Contains(fours, whiteFives[0]) ? whiteFives : std::vector<BoardPoint>{};

  for (const BoardPoint four : fours) {
    if (WinsWithFour(four, stones, clean, line)) return true;
  }
  failed[hash_] = stones;
  return false;
}

bool FourSearch::WinsWithFour(BoardPoint four, int stones, bool clean, std::vector<int>* line) {
  Put(four, 1);
  if (line) line->push_back(four.Code());
  const std::vector<BoardPoint> fives = Threats::FivePointsThrough(grid_, four, 1);
  bool won = false;
  if (fives.size() >= 2) {
    // White blocks one five point, black plays another.
    for (size_t i = 0; i < fives.size() && !won; ++i) {
      Put(fives[i], -1);
      // A clean search passes over a block that gives white a five point and tries the next.
      won = !clean || Threats::FivePointsThrough(grid_, fives[i], -1).empty();
      Take(fives[i], -1);
      if (won && line) {
        line->push_back(fives[i].Code());
        line->push_back(fives[i == 0 ? 1 : 0].Code());
        // A refused line is searched past, for another of the same length.
        if (accept_ && !(*accept_)(*line)) {
          // Drops the block and the five but keeps the four, which the next pass still needs.
          line->resize(line->size() - 2);
          won = false;
        }
      }
    }
  } else if (fives.size() == 1 && stones >= 3) {
    won = WinsAfterBlock(fives[0], stones - 1, clean, line);
  }
  // After a failure the line is back at its old length; after a win it keeps the moves, while the
  // grid is restored either way.
  if (!won && line) line->pop_back();
  Take(four, 1);
  return won;
}

bool FourSearch::WinsAfterBlock(BoardPoint block, int stones, bool clean, std::vector<int>* line) {
  Put(block, -1);
  bool won = false;
  if (!clean || Threats::FivePointsThrough(grid_, block, -1).empty()) {
    if (line) line->push_back(block.Code());
    won = Wins(stones, clean, line);
    if (!won && line) line->pop_back();
  }
  Take(block, -1);
  return won;
}
