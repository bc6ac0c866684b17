/*
 * Rates points by the four lines through them and picks the computer's move from the ratings.
 * Score calls GetType once for each colour; GetType lets count join two outward ScanLine runs per
 * line, tallies the shapes and turns the tally into a point type, which the value tables price.
 * During the line scans the rated point is still empty in chessBoard, so the scans count its stone
 * themselves. Nothing here adds to log: callers record the stones, and Regret and Forget take
 * entries back.
 */
#include "core/AI.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Log.h"

namespace {

// Values of point types 1 to 15; index 0 is unused.
constexpr std::array<int, 16> Attack = {0,      2000000, 600000, 300000, 200000, 100000, 60000, 20000,
                                        1000,   5000,    1000,   550,    500,    300,    100,   10};
// Types 1 to 7 are worth less here than in Attack, so the computer's own five (2000000) beats
// stopping the person's (1000000), which in turn beats making type 2 (600000). From type 8 on both
// tables agree.
constexpr std::array<int, 16> Defence = {0,      1000000, 400000, 200000, 100000, 70000, 50000, 10000,
                                         1000,   5000,    1000,   550,    500,    300,   100,   10};

constexpr int Directions[4][2] = {{0, 1}, {1, 0}, {-1, 1}, {1, 1}};

int Value(const std::array<int, 16>& table, int type) {
  // Forbidden types 20 to 22 fall outside the table and add nothing to a mark.
  return type >= 1 && type <= 15 ? table[type] : 0;
}

const char* LevelLogLine(AI::AILevel level) {
  switch (level) {
    case AI::AILevel::Easy: return "AI难度----------->>新人";
    case AI::AILevel::Normal: return "AI难度----------->>高手";
    case AI::AILevel::Hard: break;
  }
  return "AI难度----------->>大师";
}

bool ReadForbiddenRule(const MatchSetup& setup, const ICoreSettings& settings) {
  switch (setup.Mode) {
    case GameMode::LocalAi:
    case GameMode::LocalPvp: {
      const bool rule = settings.GetBool(ICoreSettings::ForbiddenKey, false);
      Engine::Log::Info(std::string("是否有禁手：------------->>") + (rule ? "True" : "False"));
      return rule;
    }
    case GameMode::OnlinePvp: return setup.IsRankDesk();
    case GameMode::LocalEndGame:
    case GameMode::ViewRecord: break;
  }
  return false;
}

}  // namespace

AI::AI(const MatchSetup& setup, const ICoreSettings& settings, Engine::Random& random)
    : isForbidden(ReadForbiddenRule(setup, settings)), random_(&random) {
  const bool personBlack = setup.MySide == 0;
  playerType = personBlack ? PlayerType::Type_Black : PlayerType::Type_White;
  aiType = personBlack ? PlayerType::Type_White : PlayerType::Type_Black;
}

AI::AILevel AI::GetAILevel(int depth) {
  if (depth == 1) return AILevel::Easy;
  if (depth == 3) return AILevel::Normal;
  return AILevel::Hard;
}

int AI::Margin(AILevel level) {
  switch (level) {
    case AILevel::Easy: return 50;
    case AILevel::Normal: return 10;
    case AILevel::Hard: break;
  }
  return 0;
}

int AI::AttackValue(int type) { return Value(Attack, type); }
int AI::DefenceValue(int type) { return Value(Defence, type); }

AI::PutResult AI::PutChess(int x, int y, int color) {
  const bool black = color == static_cast<int>(PlayerType::Type_Black);
  // Only the forbidden step of the point type can reach past 19.
  if (isForbidden && black && ForbiddenType(x, y) > TypeForbiddenBase) return PutResult::Forbid;
  return PutResult::Success;
}

AI::ChessPoint AI::AIPutChess() {
  if (log.empty()) return {BoardSize / 2, BoardSize / 2, aiType};
  return GetBest();
}

AI::ChessPoint AI::GetBest() {
  std::array<Candidate, BoardCells> candidates;
  int recorded = 0;
  int best = 0;
  int bestLegal = -1;  // none yet
  for (int x = 0; x < BoardSize; ++x) {
    for (int y = 0; y < BoardSize; ++y) {
      if (chessBoard[x][y] != 0) continue;
      const Candidate candidate = Score(x, y);
      candidates[recorded++] = candidate;
      best = std::max(best, candidate.mark);
      if (candidate.legal) bestLegal = std::max(bestLegal, candidate.mark);
    }
  }
  Engine::Log::Info(LevelLogLine(aiLevel));

  // A forbidden stone loses at once, so forbidden points are passed over
  // while a legal one is left; when every kept point is forbidden, the
  // margin is taken from the best legal point instead.
  const bool anyLegal = bestLegal >= 0;
  // The best mark is known only after the whole board is scored, hence the second pass. With a
  // best of 1000, Normal keeps marks from 990 up, and Hard keeps ties with the best.
  int threshold = best - Margin(aiLevel);
  // Example on Hard: a forbidden point marks 1000000 and the best legal one 5000. The threshold
  // drops from 1000000 to 5000, since otherwise no legal point would be kept.
  if (anyLegal && bestLegal < threshold) threshold = bestLegal - Margin(aiLevel);
  int kept = 0;
  for (int i = 0; i < recorded; ++i) {
    const Candidate& candidate = candidates[i];
    // Compacting in place works because kept never passes i, so no unread candidate is
    // overwritten.
    if (candidate.mark >= threshold && (candidate.legal || !anyLegal)) candidates[kept++] = candidate;
  }
  // Only a full board keeps nothing; callers never ask then.
  if (kept == 0) return {BoardSize / 2, BoardSize / 2, aiType};
  const Candidate& pick = candidates[random_->Range(0, kept)];
  return {pick.x, pick.y, aiType};
}

bool AI::Regret() {
  if (log.empty()) return false;
  const ChessPoint point = log.back();
  log.pop_back();
  if (OnBoard(point.row, point.column)) chessBoard[point.row][point.column] = 0;
  return true;
}

void AI::Forget(int x, int y) {
  const auto newest = std::find_if(log.rbegin(), log.rend(), [x, y](const ChessPoint& p) {
    return p.row == x && p.column == y;
  });
  // base() of a reverse iterator points one element behind it, so next() comes first to erase the
  // entry that was found. The cell in chessBoard keeps its stone.
  if (newest != log.rend()) log.erase(std::next(newest).base());
}

int AI::GetMark(int x, int y) { return Score(x, y).mark; }

AI::Candidate AI::Score(int x, int y) {
  const int attack = GetType(x, y, static_cast<int>(aiType));
  const int mark = AttackValue(attack) + DefenceValue(GetType(x, y, static_cast<int>(playerType)));
  // Only the forbidden step of the point type reaches past 19, and only for black under the rule.
  return {x, y, mark, attack <= TypeForbiddenBase};
}

int AI::GetType(int x, int y, int color) {
  if (color == static_cast<int>(PlayerType::Type_Black) && isForbidden) {
    const int forbidden = ForbiddenType(x, y);
    // This also holds when the person is black: a point they may not play gets defence value 0, so
    // the computer has no reason to block it.
    if (forbidden != 0) return forbidden;
  }
  // Tally by length: live (two open ends) and dead (one open end).
  std::array<int, 6> live{};
  std::array<int, 6> dead{};
  int five = 0;
  for (const auto& dir : Directions) {
    const LineShape shape = count(x, y, dir[0], dir[1], color);
    // Longer runs are left out of the tally, which also keeps the index into live and dead at 4 or
    // below.
    if (shape.length > 5) continue;
    if (shape.length == 5) {
      ++five;
    } else if (shape.openEnds == 2) {
      ++live[shape.length];
    } else if (shape.openEnds == 1) {
      ++dead[shape.length];
    }
  }
  // A lone stone counts only as a dead one; live[1] is never read.
  if (five > 0) return 1;
  if (live[4] > 0 || dead[4] >= 2) return 2;
  // The tests run from strongest to weakest and rely on the earlier returns: from here on there is
  // no live four and at most one dead four. One live three beside one live two, for instance,
  // falls through to type 4, worth 200000 in attack.
  if (dead[4] == 1 && live[3] > 0) return 3;
  if (dead[4] == 0 && live[3] >= 2) return 3;
  if (dead[4] == 0 && live[3] == 1) return live[2] > 0 ? 4 : dead[3] > 0 ? 5 : 6;
  if (live[2] >= 2) return 7;
  if (dead[4] == 1) return live[2] > 0 ? 8 : 9;
  if (live[2] == 1) return dead[2] > 0 ? 10 : 11;
  if (dead[3] > 0) return 12;
  if (dead[2] > 0) return 13;
  if (dead[1] > 0) return 14;
  return 15;
}

// The forbidden test judges a black stone on the point, so the stone stands
// there while it looks; the cell is restored afterwards.
int AI::ForbiddenType(int x, int y) {
  int& cell = chessBoard[x][y];
  const int previous = cell;
  cell = static_cast<int>(PlayerType::Type_Black);
  const int result = MyForbidden.GetForbidden(chessBoard, x, y);
  cell = previous;
  return result == Forbidden::None ? 0 : TypeForbiddenBase + result;
}

bool AI::makeSense(int x, int y, int ex, int ey, int color) const {
  // Counts the point and the cells around it not held by the other colour. With two such cells on
  // one side and one on the other the tally is 4, so no five can ever fit on this line.
  int tally = 1;
  for (int sign : {1, -1}) {
    for (int cx = x + sign * ex, cy = y + sign * ey;
         OnBoard(cx, cy) && tally <= 4 && chessBoard[cx][cy] != -color; cx += sign * ex, cy += sign * ey) {
      ++tally;
    }
  }
  return tally > 4;
}

AI::Scan AI::ScanLine(int x, int y, int ex, int ey, int color) const {
  Scan scan;
  for (int k = 1;; ++k) {
    const int cx = x + k * ex;
    const int cy = y + k * ey;
    // At k = 1 the cell before is the rated point itself, still empty on the board; k >= 2 keeps
    // it from passing as an open end.
    const bool previousEmpty = k >= 2 && chessBoard[x + (k - 1) * ex][y + (k - 1) * ey] == 0;
    if (!OnBoard(cx, cy) || chessBoard[cx][cy] == -color) {
      // The board's edge or the other colour: open only behind an empty cell.
      scan.open = previousEmpty;
      if (scan.open) scan.gap = false;
      return scan;
    }
    if (chessBoard[cx][cy] == color) {
      ++scan.own;
    } else if (!scan.gap) {
      scan.gap = true;
      scan.gapAt = k;
    } else {
      // gapAt equals the length of the solid run up to the gap, the point included, so own is
      // larger only if stones follow the gap. For an empty cell, a stone and an empty cell, gapAt
      // is 1 and own is 2: the gap stays.
      if (scan.gapAt == scan.own) scan.gap = false;  // nothing of ours after the first gap
      scan.open = !scan.gap || scan.gapAt > 3 || scan.own < 4;
      return scan;
    }
  }
}

AI::LineShape AI::count(int x, int y, int ex, int ey, int color) const {
  if (!makeSense(x, y, ex, ey, color)) return {0, 1};
  const Scan fwd = ScanLine(x, y, ex, ey, color);
  const Scan back = ScanLine(x, y, -ex, -ey, color);
  const int total = fwd.own + back.own - 1;
  const int ends = int{fwd.open} + int{back.open};
  const int I = fwd.own + back.gapAt;
  const int C = fwd.gapAt + back.own;

  if (!fwd.gap && !back.gap) return {total, ends};
  if (fwd.gap && back.gap) {
    const int span = fwd.gapAt + back.gapAt;
    // Gaps on both sides enclose a solid run of span - 1 stones with an empty cell at each end. A
    // span of 5 is therefore a four that can grow either way.
    if (span >= 6) return {span - 1, 2};
    if (span == 5) return {4, 2};
    if (I >= 5 || C >= 5) return {4, 1};
    return {3, ((fwd.open && I == 4) || C == int{back.open} + 1) ? 2 : 1};
  }
  if (total <= 4) return {total, ends};
  // The solid run alone already makes five or more, so stones beyond the gap no longer matter and
  // the gap serves as an open end.
  if (fwd.gap && C >= 6) return {C - 1, int{back.open} + 1};
  if (back.gap && I >= 6) return {I - 1, int{fwd.open} + 1};
  // C == 5 is a solid four with the gap at its front; if its back is open too, it has two points
  // to reach five.
  const bool liveFour = (fwd.gap && (fwd.gapAt == 4 || (back.open && C == 5))) ||
                        (back.gap && (back.gapAt == 4 || (I == 5 && fwd.open)));
  return {4, liveFour ? 2 : 1};
}
