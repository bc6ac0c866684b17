#pragma once
// The set-up of one match, made only by its factories for each kind of match.
#include <memory>
#include <optional>

#include "core/GameMode.h"
#include "core/OnlineGameMode.h"

class CChessRecord;
class DeskInfo;
class EndGameLevel;
class PlayerInfo;
class TimeOption;

class GameInfo {
 public:
  static constexpr int UndoLimit = 0;
  static constexpr int AllUndoLimit = 3;
  static constexpr int OnlineUndoLimit = 3;
  static constexpr int DrawLimit = 3;

  // aiDepth: 1, 3 or 5 from the local game choice. Reads "AiFirst" once.
  static std::shared_ptr<GameInfo> LocalAi(int aiDepth, std::shared_ptr<PlayerInfo> oppPlayer);
  static std::shared_ptr<GameInfo> LocalPvp();
  static std::shared_ptr<GameInfo> LocalEndGame(std::shared_ptr<EndGameLevel> level, bool fromShare);
  static std::shared_ptr<GameInfo> OnlinePvp(OnlineGameMode mode);
  static std::shared_ptr<GameInfo> OnlineBattle();
  static std::shared_ptr<GameInfo> ViewRecord(std::shared_ptr<CChessRecord> record,
                                              std::shared_ptr<PlayerInfo> myPlayer,
                                              std::shared_ptr<PlayerInfo> oppPlayer, bool collect);

  GameMode Mode = GameMode::LocalAi;
  int MySide = 0;  // 0 black, 1 white
  // Strength per side: below 1 a person (0 on this device, -1 elsewhere or
  // recorded), 1 easy, 3 normal, any other value from 1 up hard.
  int AiDepth0 = 0;
  int AiDepth1 = 0;
  const TimeOption* timeOption = nullptr;  // none: untimed; points into TimeOption::presets()
  std::shared_ptr<PlayerInfo> MyPlayer;
  std::shared_ptr<PlayerInfo> OppPlayer;
  std::shared_ptr<CChessRecord> Record;  // the game to replay or the endgame level to solve
  bool AutoReady = false;
  bool FromShare = false;
  std::optional<bool> Collect;
  std::shared_ptr<DeskInfo> deskInfo;  // the online desk; none for local matches

  // The stored "AiFirst", read afresh at every call.
  bool IsAiFirst() const;
  // The colour the computer plays against MySide: 1 black, -1 white.
  int ChessColor() const { return MySide != 0 ? 1 : -1; }
  // The stored "ShowHint".
  static bool ShowHint();

 private:
  // Every set-up starts with the running client's own profile.
  GameInfo();
  static std::shared_ptr<GameInfo> Make(GameMode mode);
};
