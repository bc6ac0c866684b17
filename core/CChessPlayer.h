#pragma once
// One side of a match held by the match controller.
#include <functional>

#include "core/CChessTimer.h"

class CChess;

class CChessPlayer {
 public:
  CChessPlayer(CChess& chess, int side) : Side(side), chess_(&chess) {}

  const int Side;     // 0 black, 1 white
  int AiDepth = 0;    // copied from the set-up at every start; below 1 not this device's computer
  bool IsOver = false;  // the side has lost
  int UndoCount = 0;
  int DrawCount = 0;  // counted by the match screen
  CChessTimer Timer;

  int Color() const { return Side == 0 ? 1 : -1; }
  CChessPlayer& Opponent() const;
  bool IsMe() const;
  // This player's stones that the opponent has answered.
  int Step() const;

  // Clears the marks and counters and gives a new stopped clock for the current set-up.
  void Reset();
  // Takes the last stone off; nothing, and no callback, on an empty board.
  void UndoMove(const std::function<void()>& cb);
  // Marks the side as lost; a five on the board shows its effect.
  void OnMate();

 private:
  CChess* chess_;
};
