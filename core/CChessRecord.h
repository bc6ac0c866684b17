#pragma once
// A game to step through: a starting position text, the move codes played
// after it and the outcome. Replays and endgame puzzles both hang one on the
// match set-up.
#include <optional>
#include <string>
#include <vector>

#include "core/GameResult.h"
#include "core/IRecordMatch.h"

class CChessRecord {
 public:
  CChessRecord(std::string fen, std::vector<int> moveList, GameResult result, int winner);
  virtual ~CChessRecord() = default;

  // The next move code for the match stepping through this record; none
  // without a match controller (match is null) or past the end of the line.
  virtual std::optional<int> NextMove(const IRecordMatch* match) const;
  virtual bool CheckInMove(const IRecordMatch*) const { return true; }

  std::string FEN;  // empty: the empty board
  std::vector<int> MoveList;
  GameResult Result;
  int Winner;
  bool IsOut = false;  // in a puzzle: the local player has left the book line
  int RecordID = 0;
  // The cursor: stones on the board when the starting position was set up.
  // (An endgame level's place in its chapter is its own field, Index.)
  int index = 0;
};
