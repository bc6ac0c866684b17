/*
 * Fetches one leader board at a time and hands its rows to the scroller. Showing the dialog wires
 * the tabs and turns on the first; a tab that turns on sets Type from its argument and calls
 * RefreshList, whose successful reply ends in OnList. Type is static and shared: RankListItem
 * reads it to choose which score to print.
 */
#include "screens/shell/RankDialog.h"

#include <charconv>

#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/RankListItem.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/TabBtn.h"
#include "engine/ui/Selectable.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;

// The tab's argument as a number; 0 (no board) when it is not one.
int BoardOf(const std::string& text) {
  int value = 0;
  // The whole text has to be a number: "2" gives 2, while "2x" stops before the end and an empty
  // text fails, so both give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void RankDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) Group = menu->Overlay(UINames, {});
}

void RankDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  BindBack(btnClose.Get());
  for (const auto& tab : tabBtns) {
    if (!tab) continue;
    // Without the clearing, each new showing would add a listener and send one more request per
    // tab change.
    tab->onActiveChange.RemoveAllListeners();
    tab->onActiveChange.AddListener([this](bool isOn, std::string index) { ToggleClickedCallback(isOn, index); });
  }
  if (tabBtns.empty() || !tabBtns[0]) return;
  // RefreshList raises the flag, so after SetActive it tells whether the listener has already
  // asked for the board.
  loaded_ = false;
  tabBtns[0]->SetActive(true);
  // The first tab may already be on from the template: load its board anyway.
  if (!loaded_) ToggleClickedCallback(true, tabBtns[0]->customArg);
}

void RankDialog::ToggleClickedCallback(bool isOn, const std::string& index) {
  if (!isOn) return;
  Type = BoardOf(index);
  RefreshList();
}

void RankDialog::RefreshList() {
  loaded_ = true;
  IClient* client = IClient::Ins();
  if (!client) return;
  JObject param;
  // A Type outside 1 to 3 is left out, and the request goes without a type.
  if (Type >= ChessPower && Type <= Fans) param.Add("type", Type);
  client->Network().Req("User.FetchRankList", param, true,
                        [self = Engine::Ref<RankDialog>(this)](const OriPlugin::RPC::RPCResp& resp) {
    if (!self) return;
    if (!resp.Success()) {
      if (self->loading) self->loading->SetText(OriPlugin::Localization::LocalizedUtil::t("RANK_DIALOG_REFRESH_1"));
      return;
    }
    self->OnList(resp.Ret);
  });
}

void RankDialog::OnList(const JToken& ret) {
  auto rows = std::make_shared<SimpleDataList>();
  // An empty or non-object reply still reaches SetDatas, with no rows.
  if (ret.IsObject() && ret.Count() > 0) {
    const JObject reply = ret.AsObject();
    if (scroll) scroll->StopMovement();
    if (loading) loading->SetText(std::nullopt);
    if (myRankListItem && reply["me"].IsObject()) myRankListItem->Fill(RankItemData(reply["me"].AsObject()));
    // Rows travel as JObject, the type RankListItem::UpdateCell looks for; entries that are not
    // objects are dropped.
    for (const JToken& row : reply["list"].OptArray())
      if (row.IsObject()) rows->emplace_back(row.AsObject());
  }
  if (scroll) scroll->SetDatas(rows);
}

}  // namespace Shell
