#pragma once
// The computer opponent: a one-ply evaluator that scores every empty point
// by the shapes a stone there makes for itself (attack) and for the person
// (defence), keeps the points within its level's margin of the best and picks
// one of them at random; a black computer under the rule passes over
// forbidden points while a legal one is left. Its grid mirrors the board and
// is the grid the forbidden test reads.
#include <vector>

#include "core/BoardGrid.h"
#include "core/Forbidden.h"
#include "core/ICoreSettings.h"
#include "core/MatchSetup.h"
#include "engine/Random.h"

class AI {
 public:
  enum class AILevel { Easy = 0, Normal = 1, Hard = 2 };
  enum class PlayerType { Type_Empty = 0, Type_White = -1, Type_Black = 1, Type_None = 3 };
  enum class PutResult { Faild = 0, Success = 1, Forbid = 2 };

  struct ChessPoint {
    int row = 0;     // x
    int column = 0;  // y
    PlayerType type = PlayerType::Type_Empty;
    friend bool operator==(const ChessPoint&, const ChessPoint&) = default;
  };

  // Point types 20 to 22: forbidden for black (double three, double four, overline).
  static constexpr int TypeForbiddenBase = 19;

  // Colours and the forbidden rule come from the set-up and the stored
  // "Forbidden" setting; `random` makes the pick among the kept points.
  AI(const MatchSetup& setup, const ICoreSettings& settings, Engine::Random& random);

  // The controller's mapping of a side's strength: 1 easy, 3 normal, else hard.
  static AILevel GetAILevel(int depth);
  static int Margin(AILevel level);

  // Judges a stone already written into `chessBoard`.
  PutResult PutChess(int x, int y, int color);
  // The computer's point: the centre while nothing is logged, else GetBest().
  ChessPoint AIPutChess();
  ChessPoint GetBest();
  // Forgets the newest logged point and clears its cell; false with none logged.
  bool Regret();
  // Drops the newest log entry of (x, y), if any.
  void Forget(int x, int y);

  // Attack value of the point's type for the computer plus defence value for the person.
  int GetMark(int x, int y);
  // Point type 1 to 15 (or 20 to 22) of a stone of `color` at the empty point (x, y).
  int GetType(int x, int y, int color);

  static int AttackValue(int type);
  static int DefenceValue(int type);

  BoardGrid chessBoard{};
  AILevel aiLevel = AILevel::Hard;
  bool isForbidden = false;
  std::vector<ChessPoint> log;  // a stack: newest at the back
  PlayerType playerType = PlayerType::Type_Black;
  PlayerType aiType = PlayerType::Type_White;
  Forbidden MyForbidden;

 private:
  // An empty point as the choice sees it: its mark, and whether the
  // computer may play it under the rule.
  struct Candidate {
    int x;
    int y;
    int mark;
    bool legal;
  };
  struct LineShape {
    int length;
    int openEnds;
  };
  struct Scan {
    int own = 1;
    bool gap = false;
    int gapAt = 1;
    bool open = false;
  };

  bool makeSense(int x, int y, int ex, int ey, int color) const;
  LineShape count(int x, int y, int ex, int ey, int color) const;
  Scan ScanLine(int x, int y, int ex, int ey, int color) const;
  int ForbiddenType(int x, int y);
  Candidate Score(int x, int y);

  Engine::Random* random_;
};
