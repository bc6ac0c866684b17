#include "core/DeskPlayerInfo.h"

#include <string>

#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JInvalidTypeException;
using OriPlugin::Data::Json::JObject;

namespace {

// The side indexes the players of a match, so nothing else may enter.
int CheckedSide(int side) {
  if (side != 0 && side != 1) {
    throw JInvalidTypeException("DeskPlayerInfo: side " + std::to_string(side) + " is neither 0 nor 1");
  }
  return side;
}

}  // namespace

DeskPlayerInfo::DeskPlayerInfo(const JObject& json)
    : PlayerInfo(json),
      Side(CheckedSide(json["side"].OptInt(0))),
      Ready(json["ready"].OptBool(false)),
      Online(json["online"].OptBool(false)),
      Robot(json["robot"].OptBool(false)),
      Score(json["score"].OptInt(0)),
      TimeUsed(json["timeUsed"].OptInt(0)),
      StepUsed(json["stepUsed"].OptInt(0)) {}
