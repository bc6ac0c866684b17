#pragma once
// The rules state of one match: the grid, the side to move, the moves played,
// the three result marks of the last placement and the stones of the five.
// It owns the computer opponent, whose grid always equals the board.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/AI.h"
#include "core/BoardGrid.h"
#include "core/ICoreSettings.h"
#include "core/IPositionHost.h"
#include "core/Piece.h"
#include "engine/Random.h"

class VeDidaPosition {
 public:
  using PointCallback = std::function<void(int x, int y)>;

  // The host is the match controller; settings and random feed the computer.
  explicit VeDidaPosition(IPositionHost& host = NullPositionHost::Instance(),
                          const ICoreSettings& settings = PrefsCoreSettings::Instance(),
                          Engine::Random& random = Engine::Random::Shared());

  // Must run before anything else: empty grids and lists, a new computer.
  void StartGame();

  // Places and judges one stone; true when it was placed and the game goes on.
  // A taken point or one off the board is refused and changes nothing.
  bool PlayPiece(int x, int y, int color);
  // A person's stone (or a position text's, or a replayed one).
  void LocalPlay(int playerX, int playerY, int playerColor);
  // The computer's stone at `level`; the person's point is not used.
  void AIPlay(AI::AILevel level, int playerX, int playerY, int playerColor, const PointCallback& cb);
  void AIPlayFirst(AI::AILevel level, const PointCallback& cb);
  // A trial stone of the computer; the caller takes it back with UndoPlay.
  void GetAIPos(AI::AILevel level, int playerX, int playerY, int playerColor, const PointCallback& cb);
  // Empties the point in both grids and drops it from the computer's log.
  void UndoPlay(int x, int y);

  void MakeDrop(int mv);
  // Takes back the last move code's stone; the computer's side follows with Ai->Regret().
  void UndoMakeDrop();

  // Reads a position text and places its stones through the host. A text
  // that runs past the board throws std::out_of_range before any stone is placed.
  void ParseFen(std::string_view fen);

  bool IsWin(int x, int y, int color);
  bool IsPieceBoardFull() const;

  int Side = 0;
  std::vector<int> mvList;
  BoardGrid PieceBoard{};
  std::vector<Piece> WinPieces;
  bool IsForbidden = false;
  std::unique_ptr<AI> Ai;
  bool Win = false;
  bool IsFull = false;

 private:
  // Writes the stone into both grids and judges it; false when the point was not free.
  bool Place(int x, int y, int color);
  void LogPoint(int x, int y, int color);
  AI::ChessPoint ComputerPoint(AI::AILevel level);
  bool WinAlongLine(int x, int y, int color, int dx, int dy);
  bool WinAlongDiagonal(int x, int y, int color, int dx, int dy);

  IPositionHost* host_;
  const ICoreSettings* settings_;
  Engine::Random* random_;
};
