#pragma once
// Black's wins by continuous fours from a position with black to move:
// every black stone but the last makes a four, white blocks it, and a stone
// that leaves two five points wins, since white can block only one.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/BoardGrid.h"
#include "tools/endgame/BoardPoint.h"

class FourSearch {
 public:
  // The grid must hold no five and no four of either side.
  explicit FourSearch(const BoardGrid& grid);

  // The fewest black stones of a win, counting lines where a white block
  // makes a four that black's next four answers; 0 when none is found
  // within maxStones or the search runs out of its budget.
  int ShortestWin(int maxStones);
  // Answers whether a whole line (move codes from black's first stone) may be a book line.
  using LineFilter = std::function<bool(const std::vector<int>&)>;

  // A win in exactly `stones` black stones where no white stone makes a
  // four and that `accept` takes, as move codes from black's first stone to
  // the five; empty if none.
  std::vector<int> CleanLine(int stones, const LineFilter& accept);
  // How many first stones win within `stones` black stones.
  int WinningStarts(int stones);
  // How many first stones make a four at all.
  int FourStarts() const;

  bool OutOfBudget() const { return nodes_ > NodeBudget; }

 private:
  static constexpr long NodeBudget = 400000;

  bool Wins(int stones, bool clean, std::vector<int>* line);
  bool WinsWithFour(BoardPoint four, int stones, bool clean, std::vector<int>* line);
  bool WinsAfterBlock(BoardPoint block, int stones, bool clean, std::vector<int>* line);
  void Put(BoardPoint p, int color);
  void Take(BoardPoint p, int color);

  BoardGrid grid_;
  const LineFilter* accept_ = nullptr;
  uint64_t hash_ = 0;
  long nodes_ = 0;
  // Positions known to lose, by hash, with the most stones they were tried with.
  std::unordered_map<uint64_t, int> failed_[2];
};
