/*
 * Judges stones by playing them on a core position that Reset builds anew for each game. Play
 * either keeps the stone and reports how the game stands, or gives a refusal. Propose lets the
 * computer place a stone, notes where, and takes it back, so the caller still has to Play the
 * answer.
 */
#include "tests/support/standin/MoveJudge.h"

#include "core/AI.h"
#include "core/BoardGrid.h"
#include "core/CChessUtil.h"

namespace Gomoku::StandIn {

MoveJudge::MoveJudge(uint64_t seed) : random_(seed) { Reset(OnlineGameMode::Normal0, -1); }

void MoveJudge::Reset(OnlineGameMode mode, int robotSide) {
  ranked_ = mode == OnlineGameMode::Rank;
  // The computer plays the colour opposite the set-up's own side.
  host_.setup = MatchSetup{GameMode::OnlinePvp, robotSide == 0 ? 1 : 0, mode};
  pos_ = std::make_unique<VeDidaPosition>(host_, settings_, random_);
  pos_->StartGame();
}

MoveJudge::Outcome MoveJudge::Play(int mv) {
  // The high part is x and the low byte y: 1799 is 7 * 256 + 7, the point (7, 7).
  const int x = mv >> 8;
  const int y = mv & 255;
  if (mv < 0 || !OnBoard(x, y)) return {"落子无效", GameResult::None};
  if (pos_->PieceBoard[x][y] != 0) return {"该位置已有棋子", GameResult::None};
  const int color = pos_->Side == 0 ? 1 : -1;
  pos_->LocalPlay(x, y, color);
  // The forbidden test needs the stone on the board, so a refused one is played first and then
  // taken back. The flags and winning pieces are reset too, or they would carry over into the next
  // move. On other desks the stone stays and the Foridden result is reported below.
  if (ranked_ && pos_->IsForbidden) {
    pos_->UndoPlay(x, y);
    pos_->IsForbidden = pos_->Win = pos_->IsFull = false;
    pos_->WinPieces.clear();
    return {"禁手", GameResult::None};
  }
  pos_->MakeDrop(mv);
  if (pos_->IsFull) return {std::nullopt, GameResult::Draw};
  if (pos_->Win) return {std::nullopt, GameResult::Mate};
  if (pos_->IsForbidden) return {std::nullopt, GameResult::Foridden};
  return {};
}

bool MoveJudge::Undo() {
  if (pos_->mvList.empty()) return false;
  pos_->UndoMakeDrop();
  pos_->Ai->Regret();
  return true;
}

int MoveJudge::Propose(int depth) {
  // The computer's trial stone may change these flags, so they are saved here and put back
  // afterwards.
  const bool win = pos_->Win, full = pos_->IsFull, forbidden = pos_->IsForbidden;
  int mv = -1;
  pos_->GetAIPos(AI::GetAILevel(depth), 0, 0, pos_->Side == 0 ? -1 : 1, [&](int x, int y) {
    mv = CChessUtil::DROP_MV(x, y);
    pos_->UndoPlay(x, y);
  });
  pos_->Win = win;
  pos_->IsFull = full;
  pos_->IsForbidden = forbidden;
  pos_->WinPieces.clear();
  return mv;
}

}  // namespace Gomoku::StandIn
