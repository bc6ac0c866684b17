/*
 * Places stones on the board, mirrors them into the computer's grid and judges them. Stones of a
 * person, of the computer and trial ones all pass through Place, which sets the result marks but
 * never clears them; StartGame and UndoMakeDrop do that. Placing a stone leaves Side and mvList
 * alone: MakeDrop records the move and passes the turn, and UndoMakeDrop reverses both. StartGame
 * creates Ai, which the placing methods dereference, so it must come first.
 */
#include "core/VeDidaPosition.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/CChessUtil.h"
#include "engine/Log.h"

namespace {

using FenCells = std::array<char, BoardCells>;  // 0 for a cell no letter took

// Reads the whole text before anything is placed, so a bad text changes nothing.
FenCells ReadFenCells(std::string_view fen) {
  constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();
  FenCells cells{};
  int64_t filled = 0;
  int64_t pending = 0;  // stops growing once it no longer fits 32 bits
  for (const char ch : fen) {
    if (ch == ' ') continue;
    if (ch >= '0' && ch <= '9') {
      // The limit is tested before the digit is added, so pending can pass it once, by about ten
      // times at most, which int64_t holds easily.
      if (pending <= IntMax) pending = pending * 10 + (ch - '0');
      continue;
    }
    // A count that does not fit 32 bits reads as 0 empty cells.
    const int64_t empties = pending > IntMax ? 0 : pending;
    // The number before a letter counts the empty cells skipped: "2b3B" fills cells 2 and 6. Any
    // character other than a digit or space takes a cell, though ParseFen places stones only for b
    // and B. Digits after the last letter have no effect.
    const int64_t index = filled + empties;
    if (index >= BoardCells) throw std::out_of_range("position text runs past the last cell: " + std::string(fen));
    cells[static_cast<size_t>(index)] = ch;
    filled = index + 1;
    pending = 0;
  }
  return cells;
}

}  // namespace

VeDidaPosition::VeDidaPosition(IPositionHost& host, const ICoreSettings& settings, Engine::Random& random)
    : host_(&host), settings_(&settings), random_(&random) {}

void VeDidaPosition::StartGame() {
  PieceBoard = {};
  mvList.clear();
  WinPieces.clear();
  Win = false;
  IsFull = false;
  IsForbidden = false;
  const MatchSetup setup = host_->CurrentSetup();
  Ai = std::make_unique<AI>(setup, *settings_, *random_);
  // The stored choice matters only against the computer; in the other modes side 0 starts.
  const bool aiFirst = setup.Mode == GameMode::LocalAi && settings_->GetBool(ICoreSettings::AiFirstKey, false);
  Side = aiFirst ? 1 : 0;
}

bool VeDidaPosition::PlayPiece(int x, int y, int color) {
  if (!Place(x, y, color)) return false;
  // False can also mean that the stone was placed and ended the game, so it does not show that the
  // board is unchanged.
  return !IsFull && !Win && !IsForbidden;
}

bool VeDidaPosition::Place(int x, int y, int color) {
  if (!OnBoard(x, y) || PieceBoard[x][y] != 0) return false;
  // Both grids are written before the judging, because IsWin counts the new stone from PieceBoard.
  PieceBoard[x][y] = color;
  Ai->chessBoard[x][y] = color;
  // The three checks do not exclude each other, so one stone can set several marks. A forbidden
  // stone is won by the other colour, hence the minus sign in the log.
  if (Ai->PutChess(x, y, color) == AI::PutResult::Forbid) {
    IsForbidden = true;
    Engine::Log::Info("Forbididen. Win Color: " + std::to_string(-color));
  }
  if (IsPieceBoardFull()) {
    IsFull = true;
    Engine::Log::Error("Board Full.");
  }
  if (IsWin(x, y, color)) {
    Win = true;
    Engine::Log::Info("Win. Win Color: " + std::to_string(color));
  }
  return true;
}

// Every stone on the board is logged, the game-ending one too, so that
// taking stones back keeps the computer's grid equal to the board.
void VeDidaPosition::LogPoint(int x, int y, int color) {
  Ai->log.push_back({x, y, static_cast<AI::PlayerType>(color)});
}

void VeDidaPosition::LocalPlay(int playerX, int playerY, int playerColor) {
  const int color = playerColor == 1 ? 1 : -1;
  if (Place(playerX, playerY, color)) LogPoint(playerX, playerY, color);
}

AI::ChessPoint VeDidaPosition::ComputerPoint(AI::AILevel level) {
  Ai->aiLevel = level;
  return Ai->AIPutChess();
}

void VeDidaPosition::AIPlay(AI::AILevel level, int, int, int, const PointCallback& cb) {
  const AI::ChessPoint point = ComputerPoint(level);
  const int color = static_cast<int>(point.type);
  if (Place(point.row, point.column, color)) LogPoint(point.row, point.column, color);
  // Called last, so the callback already sees the new stone and the result marks.
  if (cb) cb(point.row, point.column);
}

void VeDidaPosition::AIPlayFirst(AI::AILevel level, const PointCallback& cb) {
  Side = 0;
  Ai->aiType = AI::PlayerType::Type_Black;
  Ai->playerType = AI::PlayerType::Type_White;
  AIPlay(level, 0, 0, 0, cb);
}

void VeDidaPosition::GetAIPos(AI::AILevel level, int, int, int, const PointCallback& cb) {
  const AI::ChessPoint point = ComputerPoint(level);
  // The trial stone is judged like any other but not logged, as it is not meant to stay.
  Place(point.row, point.column, static_cast<int>(point.type));
  if (cb) cb(point.row, point.column);
}

void VeDidaPosition::UndoPlay(int x, int y) {
  if (!OnBoard(x, y)) return;
  PieceBoard[x][y] = 0;
  Ai->chessBoard[x][y] = 0;
  Ai->Forget(x, y);
}

void VeDidaPosition::MakeDrop(int mv) {
  Side = 1 - Side;
  mvList.push_back(mv);
}

void VeDidaPosition::UndoMakeDrop() {
  // Without a move to take back, Side must not flip either.
  if (mvList.empty()) return;
  const Engine::Vector2 loc = CChessUtil::MV2LOC(mvList.back());
  const int x = static_cast<int>(loc.x);
  const int y = static_cast<int>(loc.y);
  if (OnBoard(x, y)) PieceBoard[x][y] = 0;
  mvList.pop_back();
  Win = false;
  IsFull = false;
  IsForbidden = false;
  host_->UndoPlayEffect();
  // Cleared after UndoPlayEffect, so the host can still find the stones of the five during that
  // call.
  WinPieces.clear();
  Side = 1 - Side;
}

void VeDidaPosition::ParseFen(std::string_view fen) {
  Side = 0;
  Engine::Log::Info("Fen : " + std::string(fen));
  const FenCells cells = ReadFenCells(fen);
  for (int k = 0; k < BoardCells; ++k) {
    const int x = k % BoardSize;
    const int y = k / BoardSize;
    if (cells[k] == 'b') host_->FENMove(x, y, 1);
    if (cells[k] == 'B') host_->FENMove(x, y, -1);
  }
  if (host_->CurrentSetup().Mode == GameMode::LocalEndGame) {
    // Taken after the loop, because the host's FENMove is what adds the move codes being counted.
    host_->ResetPuzzleRecord(static_cast<int>(mvList.size()));
  }
}

bool VeDidaPosition::IsPieceBoardFull() const {
  for (const auto& column : PieceBoard) {
    for (const int cell : column) {
      if (cell == 0) return false;
    }
  }
  return true;
}

bool VeDidaPosition::IsWin(int x, int y, int color) {
  if (!OnBoard(x, y)) return false;
  // Evaluation stops at the first line with a five, so WinPieces then holds that line's stones.
  // Use the list only after true: a failed test can leave a shorter run in it.
  return WinAlongLine(x, y, color, 1, 0) || WinAlongLine(x, y, color, 0, 1) ||
         WinAlongDiagonal(x, y, color, 1, 1) || WinAlongDiagonal(x, y, color, 1, -1);
}

// The nine points centred on (x, y); any other value restarts the run.
bool VeDidaPosition::WinAlongLine(int x, int y, int color, int dx, int dy) {
  WinPieces.clear();
  int counted = 0;
  // Five neighbours out of these nine points must include the centre, so a five found here always
  // contains (x, y).
  for (int k = -4; k <= 4; ++k) {
    const int cx = x + k * dx;
    const int cy = y + k * dy;
    // Points off the board lie only at the ends of the window, so skipping them cannot join two
    // separate runs.
    if (!OnBoard(cx, cy)) continue;
    if (PieceBoard[cx][cy] != color) {
      WinPieces.clear();
      counted = 0;
      continue;
    }
    WinPieces.push_back({cx, cy});
    // Counting stops at the fifth stone, so a longer run wins as well and WinPieces gets five of
    // its stones.
    if (++counted == 5) return true;
  }
  return false;
}

// Back from the point itself over up to five points, then forward from the
// next point over up to four; a gap on the way forward ends the test.
bool VeDidaPosition::WinAlongDiagonal(int x, int y, int color, int dx, int dy) {
  WinPieces.clear();
  int counted = 0;
  for (int k = 0; k <= 4; ++k) {
    const int cx = x - k * dx;
    const int cy = y - k * dy;
    if (!OnBoard(cx, cy)) continue;
    // A gap here ends only the backward half; its stones still count. With three found, the point
    // included, two more forward make the five.
    if (PieceBoard[cx][cy] != color) break;
    WinPieces.push_back({cx, cy});
    if (++counted == 5) return true;
  }
  for (int k = 1; k <= 4; ++k) {
    const int cx = x + k * dx;
    const int cy = y + k * dy;
    if (!OnBoard(cx, cy)) continue;
    // The run is now closed at both ends with fewer than five stones, so no later point can
    // complete it.
    if (PieceBoard[cx][cy] != color) {
      WinPieces.clear();
      return false;
    }
    WinPieces.push_back({cx, cy});
    if (++counted == 5) return true;
  }
  return false;
}
