#pragma once
// One online desk as the game server describes it.
#include <memory>
#include <optional>
#include <vector>

#include "core/DeskPlayerInfo.h"
#include "core/GameResult.h"
#include "core/GameState.h"
#include "core/OnlineGameMode.h"

class DeskInfo {
 public:
  // "id", "state", "mode", "watcher" and "myPlayer" are strict; the rest take
  // their defaults when absent. A missing or mistyped strict member, a state
  // or mode that names no value, a move code off the board, a side or winner
  // out of range all fail with JInvalidTypeException and no desk is made.
  explicit DeskInfo(const OriPlugin::Data::Json::JObject& json);

  int id;
  GameState state;
  OnlineGameMode mode;
  int watcher;  // number of spectators
  std::shared_ptr<DeskPlayerInfo> myPlayer;
  std::shared_ptr<DeskPlayerInfo> oppPlayer;  // none while no opponent is seated
  std::optional<std::vector<int>> moveList;   // none when the server sent no list
  GameResult result = GameResult::None;
  int winner = -1;  // winning side, -1 for none
  int recordID = 0;
};
