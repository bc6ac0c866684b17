#include "core/services/PlayerInfo.h"

using OriPlugin::Data::Json::JObject;

PlayerInfo::PlayerInfo(const JObject& json)
    : id(json["id"].OptInt(-1)),
      name(json["name"].OptString()),
      avatar(json["avatar"]),
      rScore(json["rScore"].GetInt()),
      nScore(json["nScore"].GetInt()) {}
