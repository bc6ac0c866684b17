#pragma once
// The kind of an online room; it keys the room presets and is the mode of a desk.
#include <optional>
#include <string>

enum class OnlineGameMode : int {
  Rank = 0,
  Normal0 = 1,  // rooms of rising ticket and stake
  Normal5 = 2,
  Normal10 = 3,
  Normal20 = 4,
  Friend = 5,  // a match between friends by invitation
};

std::string Name(OnlineGameMode mode);
// The mode a number from the server names; none for any other number.
std::optional<OnlineGameMode> ToOnlineGameMode(int value);
