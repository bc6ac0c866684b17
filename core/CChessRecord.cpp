/*
 * Picks the next move of a recorded line by comparing it with the moves already played. Replays
 * index the line by the total played, puzzles by the moves made since their starting position.
 */
#include "core/CChessRecord.h"

#include <algorithm>

#include "engine/Log.h"

CChessRecord::CChessRecord(std::string fen, std::vector<int> moveList, GameResult result, int winner)
    : FEN(std::move(fen)), MoveList(std::move(moveList)), Result(result), Winner(winner) {}

std::optional<int> CChessRecord::NextMove(const IRecordMatch* match) const {
  if (!match) return std::nullopt;
  const std::vector<int>& played = match->MoveList();
  const auto total = static_cast<long long>(played.size());
  if (match->Mode() != GameMode::LocalEndGame) {
    if (total < static_cast<long long>(MoveList.size())) return MoveList[total];
    return std::nullopt;
  }
  if (MoveList.empty()) return std::nullopt;
  if (IsOut) {
    Engine::Log::Info("TUOPU");
    return std::nullopt;
  }
  // k counts the moves since the puzzle began: even k the player's, odd k the book's reply.
  const long long k = total - index;
  // Below zero means undo went back past the starting position.
  if (k < 0 || k >= static_cast<long long>(MoveList.size())) return std::nullopt;
  // With index 5 and 8 moves played, k is 3, the book's second reply.
  const int move = MoveList[k];
  // A book point that is already occupied cannot be played, so the line ends here.
  if (std::find(played.begin(), played.end(), move) != played.end()) {
    Engine::Log::Info("tuopu");
    return std::nullopt;
  }
  return move;
}
