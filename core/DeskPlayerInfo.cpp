/*
 * Reads one seated player from JSON on top of the fields the PlayerInfo base reads.
 */
#include "core/DeskPlayerInfo.h"

#include "core/ServerValue.h"
#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JObject;

// These fallbacks, not the in-class initialisers, apply to absent members: Online becomes false
// here but is true in a default-constructed player.
DeskPlayerInfo::DeskPlayerInfo(const JObject& json)
    : PlayerInfo(json),
      Side(ServerValue::Side(json["side"].OptLong(0))),
      Ready(json["ready"].OptBool(false)),
      Online(json["online"].OptBool(false)),
      Robot(json["robot"].OptBool(false)),
      Score(json["score"].OptInt(0)),
      TimeUsed(json["timeUsed"].OptInt(0)),
      StepUsed(json["stepUsed"].OptInt(0)) {}
