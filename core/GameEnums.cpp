// Names and checked conversions of the match enumerations.
#include <array>

#include "core/GameMode.h"
#include "core/GameResult.h"
#include "core/GameState.h"
#include "core/OnlineGameMode.h"

namespace {

// Names of the values first .. first + N - 1; any other value is written as
// its number, as the enumeration's own text would be.
template <typename E, size_t N>
std::string NameIn(E value, int first, const std::array<const char*, N>& names) {
  // With first at 1, as for GameState, Playing (2) gives index 1, while a 0 gives -1 and is
  // written as "0".
  const int i = static_cast<int>(value) - first;
  if (i < 0 || i >= static_cast<int>(N)) return std::to_string(static_cast<int>(value));
  return names[i];
}

// Both bounds are included. The enumerators between them must leave no gaps, because a number
// inside the range is cast without being compared with the single values.
template <typename E>
std::optional<E> InRange(int value, E firstValue, E lastValue) {
  if (value < static_cast<int>(firstValue) || value > static_cast<int>(lastValue)) return std::nullopt;
  return static_cast<E>(value);
}

// Names are found by position, so the order must follow the enumerators' numbers: OnlinePvp is 3
// and takes the fourth entry.
constexpr std::array<const char*, 5> kGameModeNames{"LocalAi", "LocalPvp", "LocalEndGame", "OnlinePvp",
                                                    "ViewRecord"};
constexpr std::array<const char*, 6> kOnlineModeNames{"Rank",     "Normal0",  "Normal5",
                                                      "Normal10", "Normal20", "Friend"};
constexpr std::array<const char*, 3> kStateNames{"Prepare", "Playing", "End"};
constexpr std::array<const char*, 7> kResultNames{"None",   "Mate",  "Draw",    "Timeout",
                                                  "GiveUp", "Leave", "Foridden"};

}  // namespace

std::string Name(GameMode mode) { return NameIn(mode, 0, kGameModeNames); }
std::string Name(OnlineGameMode mode) { return NameIn(mode, 0, kOnlineModeNames); }
// States start at 1, so that is the first value passed; with 0, Prepare would be written as
// "Playing".
std::string Name(GameState state) { return NameIn(state, 1, kStateNames); }
std::string Name(GameResult result) { return NameIn(result, 0, kResultNames); }

std::optional<OnlineGameMode> ToOnlineGameMode(int value) {
  return InRange(value, OnlineGameMode::Rank, OnlineGameMode::Friend);
}
// The last enumerator is the upper bound, so a state added after End is refused until the bound
// moves with it.
std::optional<GameState> ToGameState(int value) { return InRange(value, GameState::Prepare, GameState::End); }
std::optional<GameResult> ToGameResult(int value) {
  return InRange(value, GameResult::None, GameResult::Foridden);
}
