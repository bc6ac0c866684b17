#pragma once
// Computer against computer on one position, judged in the match
// controller's order: full board, then five, then forbidden.
#include <functional>

#include "tests/core/CoreFakes.h"

namespace Gomoku::Test {

enum class SelfPlayEnd { BlackFive, WhiteFive, BlackForbidden, Draw, Refused };

// Plays until a decisive stone; `afterMove` sees the position after each one.
inline SelfPlayEnd PlaySelfGame(VeDidaPosition& pos, AI::AILevel black, AI::AILevel white,
                                const std::function<void(const VeDidaPosition&)>& afterMove = {}) {
  for (;;) {
    const int color = pos.Side == 0 ? 1 : -1;
    pos.Ai->aiType = static_cast<AI::PlayerType>(color);
    pos.Ai->playerType = static_cast<AI::PlayerType>(-color);
    const size_t logged = pos.Ai->log.size();
    int px = -1;
    int py = -1;
    pos.AIPlay(color == 1 ? black : white, 0, 0, 0, [&](int x, int y) {
      px = x;
      py = y;
    });
    if (pos.Ai->log.size() != logged + 1) return SelfPlayEnd::Refused;
    pos.MakeDrop(CChessUtil::DROP_MV(px, py));
    if (afterMove) afterMove(pos);
    if (pos.IsFull) return SelfPlayEnd::Draw;
    if (pos.Win) return color == 1 ? SelfPlayEnd::BlackFive : SelfPlayEnd::WhiteFive;
    if (pos.IsForbidden) return SelfPlayEnd::BlackForbidden;
  }
}

}  // namespace Gomoku::Test
