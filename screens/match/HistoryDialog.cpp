/*
 * Fetches a player's recorded games and lists them in a dialog. The reply is parked in the static
 * data before the dialog is put on the stack, and OnUIShowArgs builds its rows from there, while
 * the player himself travels as the show argument.
 */
#include "screens/match/HistoryDialog.h"

#include <any>

#include "core/services/PlayerInfo.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "screens/match/MatchNet.h"
#include "screens/shell/ModMenu.h"
#include "ui/lists/SimpleScroller.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;
using OriPlugin::RPC::RPCResp;
}  // namespace

void HistoryDialog::Show(std::shared_ptr<FullPlayerInfo> playerInfo) {
  if (!playerInfo) return;
  JObject param;
  param.Add("uid", playerInfo->id);
  Req("Follow.FetchRecord", param, true, [playerInfo](const RPCResp& resp) {
    // A failed request opens nothing and leaves the previously fetched data in place.
    if (!resp.Success()) return;
    data = resp.Ret.OptArray();
    if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/HistoryDialog"}, {playerInfo});
    else Engine::Log::Warning("No stack for the history");
  });
}

void HistoryDialog::OnUIShow(const OriUI::UIArgs& args) {
  if (args.size() != 1) throw OriUI::UIStackError("the history takes one show argument");
  // The cast needs exactly this shared_ptr type, the one Show passes; another pointer type would
  // throw bad_any_cast.
  OnUIShowArgs(std::any_cast<std::shared_ptr<FullPlayerInfo>>(args[0]));
}

// Null players of the records are the player whose history it is.
void HistoryDialog::OnUIShowArgs(const std::shared_ptr<FullPlayerInfo>& playerInfo) {
  if (closeBtn) {
    // Clearing first keeps one listener however often the dialog is shown, so one tap goes back
    // one step.
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([] {
      if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
    });
  }
  if (!scroll) return;
  // Rows left from an earlier showing are cleared when there is no history to list.
  if (!data || data.Count() == 0) {
    scroll->ClearActive();
    return;
  }
  auto rows = std::make_shared<SimpleDataList>();
  for (const auto& item : data) {
    if (!item.IsObject()) continue;
    JObject record = item.AsObject();
    JArray players = record["players"].OptArray();
    // The qualified call runs PlayerInfo's own ToJson, even if FullPlayerInfo overrides it.
    for (int i = 0; i < players.Count(); ++i)
      if (!players[i].IsObject()) players.Set(i, playerInfo->PlayerInfo::ToJson());
    rows->emplace_back(record);
  }
  scroll->StopMovement();
  scroll->SetDatas(rows);
}

}  // namespace Match
