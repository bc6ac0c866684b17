#pragma once
// A player record from the server: the short form travels with desks, chats
// and records and is how the own profile is stored; the full form adds the
// statistics the profile and ranking screens show.
#include <optional>
#include <string>

#include "framework/json/JObject.h"

class PlayerInfo {
 public:
  PlayerInfo() = default;
  // Every member is lenient: "id" -1, "name" empty, the scores none unless numbers.
  explicit PlayerInfo(const OriPlugin::Data::Json::JObject& json);
  virtual ~PlayerInfo() = default;

  // "id", "name", "avatar" (as held), "rScore" and "nScore" (null without a value).
  OriPlugin::Data::Json::JObject ToJson() const;

  int id = 0;
  std::string name;
  // An avatar number or an image address, kept as the server sent it.
  OriPlugin::Data::Json::JToken avatar;
  std::optional<int> rScore;  // rank score
  std::optional<int> nScore;  // normal score
};

class FullPlayerInfo : public PlayerInfo {
 public:
  FullPlayerInfo() = default;
  explicit FullPlayerInfo(const OriPlugin::Data::Json::JObject& json);

  // Escapes are not counted as games.
  int TotalGame() const { return win + lose + draw; }
  // Whole percentages of the games, rounded down; 0 without games.
  float WinRate() const { return Rate(win); }
  float EscapeRate() const { return Rate(escape); }

  int win = 0;
  int lose = 0;
  int draw = 0;
  int escape = 0;
  int rankIndex = 0;
  int endGame = 0;
  int fans = 0;
  bool status = false;  // online
  bool isFriend = false;
  bool follow = false;

 private:
  float Rate(int count) const;
};
