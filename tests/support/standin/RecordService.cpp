/*
 * Registers the record lists and the actions on a single record. The lists pick records through
 * Records and turn them into rows with ListOf, which needs the accounts for the players' details.
 * Actions on one record go through OnRecord, which finds it by id and passes it on by reference,
 * so that changes such as a view or a share land in the stored record.
 */
#include "tests/support/standin/RecordService.h"


namespace Gomoku::StandIn {
namespace {

using RecordAction = std::function<Reply(Record&, Account& me)>;

// A handler for one record named by "id".
Dispatcher::Handler OnRecord(World& world, RecordAction action) {
  return [&world, action = std::move(action)](Call& call) {
    const auto id = IntOf(call.Param, "id");
    Record* record = id ? world.records.Find(static_cast<int>(*id)) : nullptr;
    // A missing id and an id with no stored record get the same refusal, so a game still being
    // played cannot be viewed or shared.
    if (!record) return Reply::Fail("没有这个棋谱");
    return action(*record, *call.Me);
  };
}

}  // namespace

void RecordService::Register(Dispatcher& dispatcher, World& world) {
  dispatcher.Add("Record.FetchList", [&world](Call& call) {
    // Every sort other than 2, a missing one included, gives the newest first.
    const auto sort = IntOf(call.Param, "sort").value_or(1) == 2 ? Records::Sort::MostWatched : Records::Sort::Newest;
    return Reply::Ok(Records::ListOf(world.records.Shared(sort), world.accounts));
  });
  dispatcher.Add("Record.FetchRecordList", [&world](Call& call) {
    return Reply::Ok(Records::ListOf(world.records.Of(call.Me->Id), world.accounts));
  });
  dispatcher.Add("Record.FetchCollectList", [&world](Call& call) {
    return Reply::Ok(Records::ListOf(world.records.CollectedBy(call.Me->Id), world.accounts));
  });
  dispatcher.Add("Follow.FetchRecord", [&world](Call& call) {
    const auto uid = IntOf(call.Param, "uid");
    if (!uid) return Reply::Fail("参数错误");
    return Reply::Ok(Records::ListOf(world.records.Of(static_cast<int>(*uid)), world.accounts));
  });
  dispatcher.Add("Record.ViewRecord", OnRecord(world, [](Record& record, Account& me) {
                   // Each request counts as a view, also repeated ones by the same player.
                   ++record.ViewCount;
                   return Reply::Ok(
                       Json{{"fen", "255"}, {"moveList", record.Moves}, {"collect", record.CollectedBy.contains(me.Id)}});
                 }));
  dispatcher.Add("Record.Collect", [&world](Call& call) {
    const auto id = IntOf(call.Param, "id");
    // Does not go through OnRecord, because Collect also accepts the id of a running game, which
    // Find does not know yet.
    return id && world.records.Collect(static_cast<int>(*id), call.Me->Id) ? Reply::Ok() : Reply::Fail("没有这个棋谱");
  });
  dispatcher.Add("Record.CancelCollect", OnRecord(world, [](Record& record, Account& me) {
                   record.CollectedBy.erase(me.Id);
                   return Reply::Ok();
                 }));
  dispatcher.Add("Record.Share", OnRecord(world, [](Record& record, Account& me) {
                   if (record.Players[0] != me.Id && record.Players[1] != me.Id) return Reply::Fail("只能分享自己的棋谱");
                   // Setting the time is what puts the record on the wall; sharing it again renews
                   // the time and so its place among the newest.
                   record.PostTime = UnixSeconds();
                   return Reply::Ok();
                 }));
}

}  // namespace Gomoku::StandIn
