/*
 * Turns one JSON desk into a row and a tap on that row into a spectator session. UpdateCell passes
 * the desk to Fill, which keeps its id and mode; OnClick later sends the id and uses the mode to
 * choose the room. Unreadable data is logged at both ends instead of being thrown at the caller.
 */
#include "screens/match/WatchListItem.h"

#include <exception>

#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/TimeOption.h"
#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/MatchNet.h"
#include "screens/match/WatchBoard.h"
#include "screens/shell/PlayerIconItem.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

// Adding 59 before the integer division rounds up: 60 s gives 119 / 60 = 1 and 61 s gives 120 / 60
// = 2. Zero and negative times give 0.
int64_t WatchListItem::Minutes(int64_t seconds) { return seconds <= 0 ? 0 : (seconds + 59) / 60; }

void WatchListItem::Awake() {
  SimpleCellView::Awake();
  if (!button) return;
  // Holds a checked reference rather than a bare this, so a click arriving after the row is
  // destroyed does nothing.
  button->onClick.AddListener([self = Engine::Ref<WatchListItem>(this)] {
    if (self) self->OnClick();
  });
}

bool WatchListItem::IsOpen() const { return gameObject() && gameObject()->ActiveInHierarchy(); }

void WatchListItem::UpdateCell(Engine::CellViewsHolder&, const std::any& item) {
  // The pointer form of any_cast yields null for an item of another type instead of throwing, and
  // such an item leaves the row as it was.
  const auto* desk = std::any_cast<JObject>(&item);
  if (!desk) return;
  try {
    Fill(*desk);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("A watch-list desk that cannot be shown: ") + e.what(), this);
  }
}

// Every member is strict: a desk missing one is not shown.
void WatchListItem::Fill(const JObject& item) {
  // All these reads come before the first assignment, so one that throws cannot leave the row with
  // the id of one desk and the mode of another.
  const int mode = item["mode"].AsInt();
  const int deskId = item["id"].AsInt();
  const int watchers = item["watcher"].AsInt();
  const int steps = item["steps"].AsInt();
  const int64_t played = item["playTime"].AsLong();
  const auto players = item["players"].AsArray();
  data = item;
  modeFilter = mode;
  id = deskId;
  SetLabel(watchLabel, LocalizedUtil::ToLocalized("WATCH_LIST_ITEM_SET_DATA", watchers));
  SetLabel(turnLabel, LocalizedUtil::ToLocalized("WATCH_LIST_ITEM_SET_DATA_1", steps));
  SetLabel(timeLabel, LocalizedUtil::ToLocalized("WATCH_LIST_ITEM_SET_DATA_2", Minutes(played)));
  // Stops at the shorter list: three players on a row with two icons fill two.
  for (int i = 0; i < static_cast<int>(playerList.size()) && i < players.Count(); ++i)
    if (playerList[i]) playerList[i]->SetData(std::make_shared<PlayerInfo>(players[i].OptObject()));
}

void WatchListItem::OnClick() {
  JObject param;
  param.Add("deskid", id);
  ReqFor<WatchListItem>(this, "Desk.EnterWatch", param, [](WatchListItem& row, const RPCResp& resp) {
    if (!resp.Success()) return;
    const auto mode = static_cast<OnlineGameMode>(row.modeFilter);
    // The mode keys the room presets: one outside them opens nothing.
    if (!TimeOption::presets().contains(mode)) {
      Engine::Log::Error("A watched desk of no room: " + std::to_string(row.modeFilter));
      return;
    }
    std::shared_ptr<DeskInfo> desk;
    // DeskInfo is built from the server's reply and may throw; catching it here keeps the error
    // out of the network callback, and no screen opens.
    try {
      desk = std::make_shared<DeskInfo>(resp.Ret.AsObject());
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("A watched desk that cannot be read: ") + e.what());
      return;
    }
    WatchBoard::Show(GameInfo::OnlinePvp(mode), desk);
  });
}

}  // namespace Match
