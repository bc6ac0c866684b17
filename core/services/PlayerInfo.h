#pragma once
// A player record from the server.
#include <optional>
#include <string>

#include "framework/json/JToken.h"

class PlayerInfo {
 public:
  PlayerInfo() = default;
  // Every member is lenient: "id" -1, "name" empty, the scores none when absent.
  explicit PlayerInfo(const OriPlugin::Data::Json::JObject& json);
  virtual ~PlayerInfo() = default;

  int id = -1;
  std::string name;
  // An avatar number or an image address, kept as the server sent it.
  OriPlugin::Data::Json::JToken avatar;
  std::optional<int> rScore;  // rank score
  std::optional<int> nScore;  // normal score
};
