#pragma once
// Finds levels in seeded games of the computer against itself: after each
// white stone the position is searched for black's shortest win by fours,
// and a position whose win has a length still wanted becomes a level. A game
// gives at most one level, and no level repeats another under the board's
// symmetries. A line that a later stone played early cuts short is refused,
// and each length's levels mix the winning shapes: no shape takes more than
// half the levels, and at least one in ten has a split four and one in
// ten a four on the edge. Every level offers several fours to start with.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tools/endgame/Puzzle.h"

class VeDidaPosition;

// The positions taken by any of the hunts that run side by side, by their
// symmetry key, so that no two hunts take one position.
class TakenPositions {
 public:
  // True when the key was not taken yet; it is taken from now on.
  bool Take(const std::string& key) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return keys_.insert(key).second;
  }

 private:
  std::mutex mutex_;
  std::set<std::string> keys_;
};

class PuzzleHunt {
 public:
  // wanted: how many levels of each line length (black stones) to find.
  PuzzleHunt(uint64_t seed, std::map<int, int> wanted, TakenPositions& taken);

  // Plays games until every wanted count is met or `maxGames` are played;
  // true when all were met.
  bool Run(int maxGames);
  const std::vector<Puzzle>& Found(int blackStones) { return found_[blackStones]; }

 private:
  static constexpr int MinStones = 8;
  static constexpr int MaxStones = 60;
  static constexpr int MinFourStarts = 3;
  static constexpr int ProgressEvery = 1000;

  void PlayGame();
  void Report(int games) const;
  void PlayOpening(VeDidaPosition& pos);
  // Places one stone as the game does; false once the game is over.
  bool Drop(VeDidaPosition& pos, int x, int y);
  bool ComputerMove(VeDidaPosition& pos, int level);
  bool Consider(const BoardGrid& grid);
  bool Wanted(int blackStones) const;
  // Whether a level of that shape still fits the length's mix.
  bool Fits(int blackStones, const LineShape& shape) const;
  int LongestWanted() const;

  uint64_t seed_;
  Engine::Random random_;
  std::map<int, int> wanted_;
  std::map<int, std::vector<Puzzle>> found_;
  TakenPositions& taken_;
};
