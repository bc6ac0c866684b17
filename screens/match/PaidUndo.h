#pragma once
// The local undo that costs coins: paid from the player's coins, counted as
// a coin event for the server, then played by the match controller.
namespace Match {

class PaidUndo {
 public:
  // Takes back the side's move for Defines::UndoCost coins. Pays nothing
  // while the match controller cannot take a stone back.
  static void Run(int side);
  // Whether the undo of the current mode asks before it pays.
  static bool Asks();
  static void SetAsks(bool asks);
};

}  // namespace Match
