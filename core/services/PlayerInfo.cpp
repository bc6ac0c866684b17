/*
 * Converts player records from and to JSON and computes their percentages. The full form first
 * lets the base read the shared members, then adds its own.
 */
#include "core/services/PlayerInfo.h"

#include <cmath>

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;

namespace {

// Keeps a missing or non-numeric score apart from a real score of 0.
std::optional<int> NumberOf(const JToken& member) {
  if (!member.IsNumber()) return std::nullopt;
  return member.GetInt();
}

}  // namespace

PlayerInfo::PlayerInfo(const JObject& json)
    : id(json["id"].OptInt(-1)),
      name(json["name"].OptString()),
      avatar(json["avatar"]),
      rScore(NumberOf(json["rScore"])),
      nScore(NumberOf(json["nScore"])) {}

JObject PlayerInfo::ToJson() const {
  JObject json;
  json.Add("id", id);
  json.Add("name", name);
  // An avatar that tests false is replaced by a token built from nullopt, so the key is still
  // added.
  json.Add("avatar", avatar ? avatar : JToken(std::nullopt));
  json.Add("rScore", rScore);
  json.Add("nScore", nScore);
  return json;
}

FullPlayerInfo::FullPlayerInfo(const JObject& json)
    : PlayerInfo(json),
      win(json["win"].OptInt(0)),
      lose(json["lose"].OptInt(0)),
      draw(json["draw"].OptInt(0)),
      escape(json["escape"].OptInt(0)),
      rankIndex(json["rankIndex"].OptInt(0)),
      endGame(json["endGame"].OptInt(0)),
      fans(json["fans"].OptInt(0)),
      status(json["status"].OptBool(false)),
      isFriend(json["friend"].OptBool(false)),
      follow(json["follow"].OptBool(false)) {}

float FullPlayerInfo::Rate(int count) const {
  const int total = TotalGame();
  if (total == 0) return 0.0f;
  // With 2 wins in 3 games, 2 / 3 * 100 = 66.67 becomes 66. Escapes lie outside the total, so
  // their rate can pass 100: 3 escapes in 2 games give 150.
  return std::floor(static_cast<float>(count) / static_cast<float>(total) * 100.0f);
}
