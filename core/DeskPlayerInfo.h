#pragma once
// One seated player of an online desk.
#include "core/services/PlayerInfo.h"

class DeskPlayerInfo : public PlayerInfo {
 public:
  DeskPlayerInfo() = default;
  // The members are lenient; a "side" other than 0 or 1 fails the read with
  // JInvalidTypeException.
  explicit DeskPlayerInfo(const OriPlugin::Data::Json::JObject& json);

  int Side = 0;
  bool Ready = false;
  bool Online = true;
  bool Robot = false;
  int Score = 0;
  int TimeUsed = 5;     // seconds of match time used
  int StepUsed = 1500;  // milliseconds spent on the move in progress
};
