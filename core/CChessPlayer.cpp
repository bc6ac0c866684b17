/*
 * Answers questions about one side from the controller's shared position and the current set-up,
 * and takes stones back or marks a loss on that shared state.
 */
#include "core/CChessPlayer.h"

#include "core/CChess.h"
#include "core/GameInfo.h"

CChessPlayer& CChessPlayer::Opponent() const { return chess_->Players[1 - Side]; }

bool CChessPlayer::IsMe() const { return CChess::gameInfo && Side == CChess::gameInfo->MySide; }

// With 5 stones down, black gets 5 / 2 = 2 and white 4 / 2 = 2. On an empty board white's -1 / 2
// truncates to 0.
int CChessPlayer::Step() const {
  const int total = chess_->TotalMoves();
  return Side == 0 ? total / 2 : (total - 1) / 2;
}

void CChessPlayer::Reset() {
  IsOver = false;
  UndoCount = 0;
  DrawCount = 0;
  Timer = CChessTimer(CChess::gameInfo ? CChess::gameInfo->timeOption : nullptr);
}

void CChessPlayer::UndoMove(const std::function<void()>& cb) {
  if (chess_->Pos->mvList.empty()) return;
  if (chess_->Mode() == GameMode::LocalEndGame) --chess_->LocalEndStep;
  // Position, computer and stone objects each drop one stone; skipping one would leave them
  // describing different boards.
  chess_->Pos->UndoMakeDrop();
  chess_->Pos->Ai->Regret();
  if (!chess_->PieceStack.empty()) {
    chess_->PieceStack.back().DestroySelf();
    chess_->PieceStack.pop_back();
  }
  if (cb) cb();
}

void CChessPlayer::OnMate() {
  IsOver = true;
  if (chess_->Pos->Win) chess_->SpawnFx(chess_->res.fxMate2);
}
