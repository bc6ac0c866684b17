#include "core/DeskInfo.h"

#include <string>

#include "framework/json/JToken.h"
#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JInvalidTypeException;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;

namespace {

[[noreturn]] void Refuse(const std::string& what) { throw JInvalidTypeException("DeskInfo: " + what); }

GameState CheckedState(int value) {
  if (auto state = ToGameState(value)) return *state;
  Refuse("state " + std::to_string(value) + " names no game state");
}

OnlineGameMode CheckedMode(int value) {
  if (auto mode = ToOnlineGameMode(value)) return *mode;
  Refuse("mode " + std::to_string(value) + " names no online mode");
}

int CheckedWinner(int winner) {
  if (winner < -1 || winner > 1) Refuse("winner " + std::to_string(winner) + " is not -1, 0 or 1");
  return winner;
}

// x = mv >> 8 and y = mv & 255 must both lie on the board.
int CheckedMove(int mv) {
  const int x = mv >> 8;
  const int y = mv & 255;
  if (x < 0 || x > 14 || y > 14) Refuse("move code " + std::to_string(mv) + " is off the board");
  return mv;
}

std::shared_ptr<DeskPlayerInfo> OptPlayer(const JToken& member) {
  if (!member.IsValid()) return nullptr;
  return std::make_shared<DeskPlayerInfo>(member.AsObject());
}

std::optional<std::vector<int>> OptMoves(const JToken& member) {
  if (!member.IsValid()) return std::nullopt;
  std::vector<int> moves;
  for (const JToken& item : member.AsArray()) moves.push_back(CheckedMove(item.AsInt()));
  return moves;
}

}  // namespace

DeskInfo::DeskInfo(const JObject& json)
    : id(json["id"].AsInt()),
      state(CheckedState(json["state"].AsInt())),
      mode(CheckedMode(json["mode"].AsInt())),
      watcher(json["watcher"].AsInt()),
      myPlayer(std::make_shared<DeskPlayerInfo>(json["myPlayer"].AsObject())),
      oppPlayer(OptPlayer(json["oppPlayer"])),
      moveList(OptMoves(json["moveList"])),
      result(json["result"].OptEnum(GameResult::None)),
      winner(CheckedWinner(json["winner"].OptInt(-1))),
      recordID(json["recordID"].OptInt(0)) {}
