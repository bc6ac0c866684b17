#pragma once
// The state of a match and of a desk; 0 is no value.
#include <optional>
#include <string>

enum class GameState : int {
  Prepare = 1,
  Playing = 2,
  End = 3,
};

std::string Name(GameState state);
// The state a number from the server names; none for any other number.
std::optional<GameState> ToGameState(int value);
