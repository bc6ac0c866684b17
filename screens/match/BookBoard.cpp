/*
 * Every list load runs through RefreshList, which turns the stored tab index into a request by way
 * of TabOf and fills the scroller from the reply. Tab buttons set that index through
 * ToggleClickedCallback, while the refresh button and the return to tab 3 reuse it. OnUIShow binds
 * the buttons before it activates the first one, so that the activation can be heard.
 */
#include "screens/match/BookBoard.h"

#include "core/services/StatEvent.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/MatchNet.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/TabBtn.h"
#include "ui/lists/SimpleScroller.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;

// The sort number is not the tab number: tab 1 asks for sort 2 and tab 2 for sort 1.
JObject List(int sort) {
  JObject param;
  param.Add("type", 1);
  param.Add("sort", sort);
  return param;
}
}  // namespace

std::optional<BookBoard::Tab> BookBoard::TabOf(int index) {
  switch (index) {
    case 1: return Tab{"Record.FetchList", List(2), "最热"};
    case 2: return Tab{"Record.FetchList", List(1), "最新"};
    case 3: return Tab{"Record.FetchRecordList", JObject(), "复盘"};
    case 4: return Tab{"Record.FetchCollectList", JObject(), "收藏"};
    default: return std::nullopt;
  }
}

void BookBoard::Show() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu) {
    Engine::Log::Warning("No stack for the record wall");
    return;
  }
  std::vector<std::string> names;
  // The top panel is optional and joins the group only when its template is found.
  if (OriUI::UIMod<>::GetTemplate("UI/TopPanel")) names.emplace_back("UI/TopPanel");
  names.emplace_back("UI/BookBoard");
  group_ = menu->Cover(names, false, {});
}

void BookBoard::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  open_ = true;
  Bind();
  StatEvent::棋谱墙入口.Trigger();
  if (!tabBtns.empty() && tabBtns.front()) tabBtns.front()->SetActive(true);
}

void BookBoard::OnUIResume(bool fromCover) {
  SingleUiBehaviour::OnUIResume(fromCover);
  // Only tab 3 is loaded again on return; the other tabs keep their rows and scroll position.
  if (fromCover && _curIndex == 3) RefreshList();
}

void BookBoard::OnUIClose() {
  open_ = false;
  group_.reset();
  SingleUiBehaviour::OnUIClose();
}

void BookBoard::Bind() {
  const Engine::Ref<BookBoard> self(this);
  for (const auto& tab : tabBtns) {
    if (!tab) continue;
    tab->onActiveChange.RemoveAllListeners();
    tab->onActiveChange.AddListener([self](bool isOn, std::string index) {
      if (self) self->ToggleClickedCallback(isOn, index);
    });
  }
  if (refreshBtn) {
    refreshBtn->onClick.RemoveAllListeners();
    refreshBtn->onClick.AddListener([self] {
      if (self) self->OnRefleshClick();
    });
  }
}

void BookBoard::ToggleClickedCallback(bool isOn, const std::string& index) {
  // The tab being switched off reports too; ignoring it keeps its index from replacing the new
  // one.
  if (!isOn) return;
  try {
    _curIndex = std::stoi(index);
  } catch (const std::exception&) {
    // Text that is no number, or one too large for an int, ends as -1, for which TabOf has no tab,
    // so no request is sent.
    _curIndex = -1;
  }
  RefreshList();
}

void BookBoard::RefreshList() {
  const auto tab = TabOf(_curIndex);
  if (!tab) return;
  // The loading text appears only over an empty list; existing rows stay visible until the reply
  // replaces them.
  const bool hasRows = scroll && scroll->Data() && !scroll->Data()->empty();
  if (loading) loading->SetText(hasRows ? std::nullopt : std::optional(LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_2")));
  ReqFor<BookBoard>(this, tab->action, tab->param, [](BookBoard& wall, const RPCResp& resp) {
    if (!resp.Success() || !wall.scroll) return;
    wall.scroll->StopMovement();
    auto rows = std::make_shared<SimpleDataList>();
    for (const auto& record : resp.Ret.OptArray())
      if (record.IsObject()) rows->emplace_back(record.AsObject());
    if (!rows->empty()) {
      if (wall.loading) wall.loading->SetText(std::nullopt);
      wall.scroll->SetDatas(rows);
      return;
    }
    // The empty list is set as well, so that rows of the previous tab do not remain under the
    // "nothing here" text.
    wall.scroll->SetData(rows);
    wall.scroll->ClearActive();
    if (wall.loading) wall.loading->SetText(LocalizedUtil::t("BOOK_BOARD_REFRESH_LIST_1"));
  });
}

}  // namespace Match
