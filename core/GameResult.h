#pragma once
// How a match ended.
#include <optional>
#include <string>

enum class GameResult : int {
  None = 0,
  Mate = 1,  // five in a row
  Draw = 2,
  Timeout = 3,
  GiveUp = 4,
  Leave = 5,
  Foridden = 6,  // black played a forbidden point
};

std::string Name(GameResult result);
// The result a number from the server names; none for any other number.
std::optional<GameResult> ToGameResult(int value);
