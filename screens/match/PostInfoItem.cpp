/*
 * Fills one list row from a JSON record and, on a tap, turns that record into a replay. UpdateCell
 * copies the record into the row's fields, and those fields are what the later steps read. OnClick
 * uses moveList as its gate and requests the whole record by id. Replay then takes the moves and
 * opening position from the reply, but the result, winner and players from the row's own data.
 */
#include "screens/match/PostInfoItem.h"

#include "client/Client.h"
#include "client/PlayerModule.h"
#include "core/CChessRecord.h"
#include "core/GameInfo.h"
#include "core/screens/GameBoard.h"
#include "core/screens/WatchBoard.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/BookBoard.h"
#include "screens/match/MatchNet.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/TimeUtil.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;

constexpr Engine::Color kDrawColor = Engine::Color::FromBytes(43, 113, 97);
constexpr Engine::Color kRedColor = Engine::Color::FromBytes(187, 48, 44);
constexpr int kBoardSize = 15;

// The move codes of a reply; none when any lies off the board.
std::optional<std::vector<int>> MovesOf(const JArray& list) {
  // A code packs two coordinates as high * 256 + low, each 0 to 14. So 1799 (7 * 256 + 7) is
  // accepted, while 15 and 3840 (15 * 256) are refused. The sign needs its own test: -1 / 256 is 0
  // and -1 % 256 is -1, which would both pass the upper bounds.
  std::vector<int> moves;
  for (const auto& item : list) {
    const int mv = item.OptInt(0);
    if (mv < 0 || mv / 256 >= kBoardSize || mv % 256 >= kBoardSize) return std::nullopt;
    moves.push_back(mv);
  }
  return moves;
}

JObject MyJson() {
  // Without a client or a logged-in player this falls back to a default PlayerInfo, so callers get
  // an object to build from either way.
  const Client* client = Client::Ins();
  const auto me = client && client->Player ? client->Player->Me() : nullptr;
  return me ? me->ToJson() : PlayerInfo().ToJson();
}
}  // namespace

PostInfoItem::ResultLine PostInfoItem::ResultOf(int result, int winner) {
  // The colour follows the winner even where the text names the loser. With winner 1, result 1
  // names side one and result 3 names the other side, both in red. A draw ignores the winner, and
  // an unlisted result gives an empty line.
  const Engine::Color byWinner = winner == 1 ? kRedColor : Engine::Color::Black();
  // Five in a row names the winner; the other endings the side that lost.
  const auto side = [](bool sideOne) {
    return LocalizedUtil::t(sideOne ? "POST_INFO_ITEM_UPDATE_VIEW_1" : "POST_INFO_ITEM_UPDATE_VIEW_2");
  };
  switch (result) {
    case 1: return {side(winner == 1) + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_3"), byWinner};
    case 2: return {LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_4"), kDrawColor};
    case 3: return {side(winner == 0) + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_5"), byWinner};
    case 4:
    case 5: return {side(winner == 0) + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_6"), byWinner};
    default: return {"", byWinner};
  }
}

void PostInfoItem::Awake() {
  SimpleCellView::Awake();
  if (!button) return;
  button->onClick.AddListener([self = Engine::Ref<PostInfoItem>(this)] {
    if (self) self->OnClick();
  });
}

bool PostInfoItem::IsOpen() const { return gameObject() && gameObject()->ActiveInHierarchy(); }

void PostInfoItem::UpdateCell(Engine::CellViewsHolder&, const std::any& item) {
  // The pointer form of any_cast gives null for another type instead of throwing; the row then
  // keeps what it showed before.
  const auto* record = std::any_cast<JObject>(&item);
  if (!record) return;
  data = *record;
  id = data["id"].OptInt(0);
  if (viewText) viewText->SetText(LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW") + std::to_string(data["viewCount"].OptInt(0)));
  if (resultText) {
    const ResultLine line = ResultOf(data["result"].OptInt(0), data["winner"].OptInt(0));
    resultText->SetText(line.text);
    resultText->SetColor(line.color);
  }
  // The posting time is preferred; finishTime stands in when the record has none.
  const auto posted = data["postTime"].GetLong();
  if (timeText) timeText->SetText(Shell::TimeUtil::TimeSpan(posted ? *posted : data["finishTime"].OptLong(0)));
  for (int i = 0; i < static_cast<int>(playerList.size()); ++i)
    if (playerList[i]) playerList[i]->SetData(Player(i));
  fen = data["fen"].GetString();
  // A missing list and a list with a bad move both leave moveList empty, which makes OnClick stop
  // before the request.
  const auto moves = data["moveList"].GetArray();
  moveList = moves ? MovesOf(moves) : std::nullopt;
}

// Entry i of "players"; a null entry (or a missing one) is the own player.
std::shared_ptr<PlayerInfo> PostInfoItem::Player(int index) const {
  const JArray players = data ? data["players"].OptArray() : JArray();
  const auto entry = index < players.Count() ? players[index] : OriPlugin::Data::Json::JToken();
  return std::make_shared<PlayerInfo>(entry.IsObject() ? entry.AsObject() : MyJson());
}

void PostInfoItem::OnClick() {
  // A replay takes over the game screen, so a running game or a watched one must be left first.
  if (GameBoard::Ins() || WatchBoard::Ins()) {
    Shell::CommonTip::Show(LocalizedUtil::t("POST_INFO_ITEM_ON_CLICK"));
    return;
  }
  if (!moveList) return;
  JObject param;
  param.Add("id", id);
  ReqFor<PostInfoItem>(this, "Record.ViewRecord", param, [](PostInfoItem& row, const RPCResp& resp) {
    if (resp.Success()) row.Replay(resp.Ret.OptObject());
  });
}

void PostInfoItem::Replay(const JObject& reply) {
  fen = reply["fen"].GetString();
  moveList = MovesOf(reply["moveList"].OptArray());
  if (!moveList) {
    Engine::Log::Warning("A record with a move off the board: " + std::to_string(id));
    return;
  }
  // Both numbers come from outside, so they are brought into range before the enum cast and the
  // record see them: a result of -1 becomes 0, a winner of 2 becomes -1.
  int result = data["result"].OptInt(0);
  if (result < 0 || result > static_cast<int>(GameResult::Foridden)) result = 0;
  int winner = data["winner"].OptInt(-1);
  if (winner != 0 && winner != 1) winner = -1;
  auto record = std::make_shared<CChessRecord>(fen.value_or(""), *moveList, static_cast<GameResult>(result), winner);
  record->RecordID = id;
  // The statistic tells where the replay was opened from: the wall's current tab, or the history
  // label when no wall exists.
  if (const BookBoard* wall = BookBoard::Ins()) {
    if (const auto tab = BookBoard::TabOf(wall->CurIndex())) StatEvent::棋谱墙_观看.Trigger({{"类型", tab->statName}});
  } else {
    StatEvent::棋谱墙_观看.Trigger({{"类型", "战绩"}});
  }
  OpenGameScreen(GameInfo::ViewRecord(record, Player(0), Player(1), reply["collect"].OptBool(false)), nullptr);
}

}  // namespace Match
