/*
 * Turns the server's JSON for one desk into typed fields. The constructor does all its work in the
 * initialiser list, so the first reader that throws ends the construction. State, mode, moves and
 * winner are read as 64-bit numbers and checked before they are stored as int.
 */
#include "core/DeskInfo.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/ServerValue.h"
#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JInvalidTypeException;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;

namespace {

// Being noreturn, it lets the Checked functions end on this call without a return value.
[[noreturn]] void Refuse(const std::string& what) { throw JInvalidTypeException("DeskInfo: " + what); }

// Read whole (64-bit) so that a huge number cannot pass as its low 32 bits.
std::optional<int> Narrow(int64_t value) {
  // 4294967297 (2^32 + 1) becomes 1 in the cast, differs from the original and is refused, while 1
  // comes back unchanged.
  if (value != static_cast<int>(value)) return std::nullopt;
  return static_cast<int>(value);
}

GameState CheckedState(int64_t value) {
  if (auto narrow = Narrow(value))
    if (auto state = ToGameState(*narrow)) return *state;
  Refuse("state " + std::to_string(value) + " names no game state");
}

OnlineGameMode CheckedMode(int64_t value) {
  if (auto narrow = Narrow(value))
    if (auto mode = ToOnlineGameMode(*narrow)) return *mode;
  Refuse("mode " + std::to_string(value) + " names no online mode");
}

std::shared_ptr<DeskPlayerInfo> OptPlayer(const JToken& member) {
  if (!member.IsValid()) return nullptr;
  return std::make_shared<DeskPlayerInfo>(member.AsObject());
}

// Keeps two cases apart: no member gives nullopt, an empty array gives an empty vector.
std::optional<std::vector<int>> OptMoves(const JToken& member) {
  if (!member.IsValid()) return std::nullopt;
  std::vector<int> moves;
  for (const JToken& item : member.AsArray()) moves.push_back(ServerValue::Move(item.AsLong()));
  return moves;
}

}  // namespace

DeskInfo::DeskInfo(const JObject& json)
    : id(json["id"].AsInt()),
      state(CheckedState(json["state"].AsLong())),
      mode(CheckedMode(json["mode"].AsLong())),
      watcher(json["watcher"].AsInt()),
      myPlayer(std::make_shared<DeskPlayerInfo>(json["myPlayer"].AsObject())),
      oppPlayer(OptPlayer(json["oppPlayer"])),
      moveList(OptMoves(json["moveList"])),
      result(json["result"].OptEnum(GameResult::None)),
      winner(ServerValue::Winner(json["winner"].OptLong(-1))),
      recordID(json["recordID"].OptInt(0)) {}
