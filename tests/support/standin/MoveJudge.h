#pragma once
// The rules of one desk's game, judged by the game core's own position: a
// stone on a free point of the board for the side to move, five in a row,
// the full board, and on ranked desks the Renju forbidden points of black,
// which are refused. The core's computer proposes the robot's stones.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameResult.h"
#include "core/ICoreSettings.h"
#include "core/IPositionHost.h"
#include "core/OnlineGameMode.h"
#include "core/VeDidaPosition.h"
#include "engine/Random.h"

namespace Gomoku::StandIn {

class MoveJudge {
 public:
  struct Outcome {
    std::optional<std::string> Refusal;  // why the stone was not placed
    GameResult Result = GameResult::None;
  };

  explicit MoveJudge(uint64_t seed);

  // A new game; robotSide is the side the computer plays, -1 for none.
  void Reset(OnlineGameMode mode, int robotSide);
  // A stone of the side to move at move code mv.
  Outcome Play(int mv);
  // Takes the last stone back; false on an empty board.
  bool Undo();
  // The computer's choice for the side to move; the position is left as it was.
  int Propose(int depth);

  int ToMove() const { return pos_->Side; }
  const std::vector<int>& Moves() const { return pos_->mvList; }

 private:
  class Host : public IPositionHost {
   public:
    void FENMove(int, int, int) override {}
    void UndoPlayEffect() override {}
    MatchSetup CurrentSetup() const override { return setup; }
    void ResetPuzzleRecord(int) override {}
    MatchSetup setup;
  };
  class NoSettings : public ICoreSettings {
   public:
    bool GetBool(std::string_view, bool opt) const override { return opt; }
  };

  Host host_;
  NoSettings settings_;
  Engine::Random random_;
  std::unique_ptr<VeDidaPosition> pos_;
  bool ranked_ = false;
};

}  // namespace Gomoku::StandIn
