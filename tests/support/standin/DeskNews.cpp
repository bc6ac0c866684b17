/*
 * Builds the JSON for seats, desks and watch-list rows from a desk and its players' accounts, and
 * pushes calls to the people around the desk through the outbox. Every send ends in a push by
 * player id: ToAll goes through ToPlayers, then ToWatchers, and ToPlayers goes through ToSeat.
 * Nothing here changes the desk.
 */
#include "tests/support/standin/DeskNews.h"

namespace Gomoku::StandIn {

Json DeskNews::SeatJson(const Desk& desk, int side) const {
  const Seat& seat = desk.Seats[side];
  const Account* player = accounts_.Find(seat.PlayerId);
  // An id without an account counts as an empty seat, so callers have only null to check for.
  if (seat.Empty() || !player) return nullptr;
  Json json = player->PlayerJson();
  json["side"] = side;
  json["ready"] = seat.Ready;
  json["online"] = seat.Online;
  json["robot"] = player->Robot;
  // The score shown follows the desk's mode: the rank score at a rank desk, the normal one
  // elsewhere.
  json["score"] = desk.Mode == OnlineGameMode::Rank ? player->RScore : player->NScore;
  json["timeUsed"] = seat.Clock.TimeUsed();
  json["stepUsed"] = seat.Clock.StepUsedMs(now_());
  return json;
}

Json DeskNews::DeskJson(const Desk& desk, int viewerSide) const {
  const int mine = viewerSide < 0 ? 1 : viewerSide;
  Json json{{"id", desk.Id},
            {"state", static_cast<int>(desk.State)},
            {"mode", static_cast<int>(desk.Mode)},
            {"watcher", static_cast<int>(desk.Watchers.size())},
            {"myPlayer", SeatJson(desk, mine)}};
  // The own seat is always an object, an empty one before anybody sits there.
  if (json["myPlayer"].is_null()) json["myPlayer"] = Json{{"side", mine}};
  // The key is left out, not set to null, when nobody sits opposite.
  if (Json opp = SeatJson(desk, Desk::Other(mine)); !opp.is_null()) json["oppPlayer"] = opp;
  // The moves are sent only during play; in other states the key is absent.
  if (desk.State == GameState::Playing) json["moveList"] = desk.Judge.Moves();
  json["result"] = static_cast<int>(desk.Result);
  json["winner"] = desk.Winner;
  json["recordID"] = desk.RecordId;
  return json;
}

Json DeskNews::WatchItem(const Desk& desk) const {
  Json players = Json::array();
  for (const Seat& seat : desk.Seats)
    if (const Account* player = accounts_.Find(seat.PlayerId)) players.push_back(player->PlayerJson());
  // The clock counts milliseconds and the row whole seconds: 5500 ms since the start gives 5.
  // Outside play it is 0.
  const int64_t played = desk.State == GameState::Playing ? (now_() - desk.StartedAt) / 1000 : 0;
  return Json{{"mode", static_cast<int>(desk.Mode)},
              {"id", desk.Id},
              {"watcher", static_cast<int>(desk.Watchers.size())},
              {"steps", static_cast<int>(desk.Judge.Moves().size())},
              {"playTime", played},
              {"players", players}};
}

void DeskNews::ToSeat(const Desk& desk, int side, const std::string& action, const Json& param) {
  // Lets callers pass the -1 of a failed side lookup; nothing is sent then.
  if (side >= 0 && side < 2) outbox_.Push(desk.Seats[side].PlayerId, action, param);
}

void DeskNews::ToPlayers(const Desk& desk, const std::string& action, const Json& param) {
  for (int side = 0; side < 2; ++side) ToSeat(desk, side, action, param);
}

void DeskNews::ToWatchers(const Desk& desk, const std::string& action, const Json& param) {
  for (int id : desk.Watchers) outbox_.Push(id, action, param);
}

void DeskNews::ToAll(const Desk& desk, const std::string& action, const Json& param) {
  ToPlayers(desk, action, param);
  ToWatchers(desk, action, param);
}

// Call this after changing Watchers, since it sends the set's size as it is now, to spectators
// too.
void DeskNews::WatcherCount(const Desk& desk) {
  ToAll(desk, "Desk.OnWatcherChange", Json{{"count", static_cast<int>(desk.Watchers.size())}});
}

}  // namespace Gomoku::StandIn
