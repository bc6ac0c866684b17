#pragma once
// The game's constants: prices, rewards, limits, the preset chat lines, the
// rank and score name tables, and the names of stored settings and host
// events. Dialogs switch the three tip flags off for the rest of the run.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameMode.h"

class Defines {
 public:
  static constexpr int ReviewReward = 1000;
  static constexpr int ReviewDays = 15;
  static constexpr int NeedGameCount = 30;
  static constexpr int ContinueWinCount = 1;
  static constexpr int limitShowTimes = 3;
  static constexpr int UnlockChapterCost = 4000;
  static constexpr int TipCost = 200;
  static constexpr int UndoCost = 600;
  static inline bool UndoCostTip = true;
  static inline bool EndUndoCostTip = true;
  static inline bool ForbiddenTip = true;
  static constexpr int enterBambooPay = 100;
  static constexpr int sysmGiveBamboo = 150;
  static constexpr int minBambooPoint = 150;
  static constexpr int drawBambooCount = 50;
  static constexpr int sysmGiveTimes = 2;
  static constexpr int systemGiveCoin = 2500;
  static constexpr int minCoinPoint = 5000;
  static constexpr int systemGiveCoinTimes = 3;
  static constexpr int poorKibuAdCoin = 5 * systemGiveCoin;
  static constexpr int watchKibuAdCoin = 3 * systemGiveCoin;
  static constexpr int WatchADCoin = 2500;
  static constexpr int WatchLocalCoin = 600;
  static constexpr int StoreADLimitTime = 300;
  static constexpr int ReadyCountDownFrom = 20;
  static constexpr int NameLengthLimit = 16;
  static constexpr int ShowCDLimit = 15;
  static constexpr int ChatInputLimit = 100;
  static constexpr int ChatIdleTime = 60;

  // Avatars 1 to 15: a start and a length.
  struct Range {
    int Start;
    int Length;
    bool Contains(int value) const { return value >= Start && value < Start + Length; }
  };
  static constexpr Range AvatarRange{1, 15};

  static const std::array<std::string, 14> ChatPreset;
  using NameTable = std::vector<std::pair<int, std::string>>;
  static const NameTable RankName;
  static const NameTable ScoreName;
  static const std::map<GameMode, std::array<int, 2>> BattleReward;
  static const std::map<GameMode, std::array<int, 2>> BambooReward;

  static constexpr const char* SettingAiFirst = "AiFirst";
  static constexpr const char* SettingAllowStranger = "AllowStranger";
  static constexpr const char* SettingShowHint = "ShowHint";
  static constexpr const char* SettingCoin = "Coin";
  static constexpr const char* SettingBamboo = "Bamboo";
  static constexpr const char* SettingUDID = "UDID";
  static constexpr const char* SettingPlayerInfo = "PlayerInfo";
  static constexpr const char* SettingEndGame = "EndGame";
  static constexpr const char* SettingLastFriendQuery = "LastFriendQuery";
  static constexpr const char* SettingLastChatQuery = "LastChatQuery";
  static constexpr const char* ShowReviewTimes = "ShowPraiseTime";
  static constexpr const char* hadAlreadyReview = "hadAlreadyReview";
  static constexpr const char* SettingForbidden = "Forbidden";
  static constexpr const char* SettingPieceType = "PieceType";
  static constexpr const char* LogoutEvent = "User.Logout";
  static constexpr const char* IAPUpdateEvent = "IAP.Update";
  static constexpr const char* IAPResultEvent = "IAP.Result";
  static constexpr const char* ConfigUpdateEvent = "Config.Update";
  static constexpr const char* ShareAssetsImage = "AssetImage";
  static constexpr const char* ShareMacketUrl = "MarketURL";
  static constexpr const char* KibuAdInfoSave = "KibuAdInfoSave";
  static constexpr const char* RankRule = "RANK_RULE";
  static constexpr const char* ScoreRule = "SCORE_RULE";

  // The first score name whose threshold lies above the score, else the last.
  static std::string GetScoreNameByScore(int score);
  // The last rank name whose threshold is at most the score, else the first.
  static std::string GetRankNameByScore(int score);

  // The keys behind the two lookups, for callers that localize later.
  static const std::string& ScoreKey(int score);
  static const std::string& RankKey(int score);
};
