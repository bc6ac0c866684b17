/*
 * Shows the players one follows or one's followers, chosen by two tabs, with a red point for new
 * followers. A tab handler sets type and calls refresh, whose reply fills the scroller through
 * ShowList. Loading the followers stores the time under the player's own key, and loading the
 * followed players asks how many followers came since that time. The cells read the same type to
 * decide which of their buttons to show.
 */
#include "screens/shell/FollowBoard.h"

#include <memory>

#include "core/services/IClientConfig.h"
#include "core/services/IPlayerModule.h"
#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/SocialReq.h"
#include "screens/shell/SocialScreens.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TimeUtil.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::Security::EncryptedPrefs;

namespace {

// The owner is held in a Ref and tested at each click, so the listener may outlast it.
template <class T>
void OnClickOf(Engine::Button* button, T* owner, void (T::*handler)()) {
  if (button) button->onClick.AddListener([self = Engine::Ref<T>(owner), handler] {
      if (self) (self.Get()->*handler)();
    });
}

// Open from show to close; the cells answer for it.
Engine::Ref<FollowBoard>& OpenBoard() {
  // Set in OnUIShow and cleared in OnUIClose, so it follows showing and closing rather than the
  // object's lifetime.
  static Engine::Ref<FollowBoard> open;
  return open;
}

}  // namespace

void FollowBoard::Show() { SocialScreens::Cover("UI/FollowBoard"); }

std::string FollowBoard::StampKey() {
  IClient* client = IClient::Ins();
  const auto me = client ? client->Player().Me() : nullptr;
  // One stamp per player, so accounts on the same device do not share it: id 42 gives
  // "42_lastQueryFollowTime", and without a player the prefix is "-1".
  return (me ? std::to_string(me->id) : "-1") + "_lastQueryFollowTime";
}

// Binds both tabs through one helper that tests the board before calling the handler, and skips a
// tab that is not set.
void FollowBoard::Awake() {
  const auto bind = [this](TabBtn* tab, void (FollowBoard::*handler)(bool, const std::string&)) {
    if (tab) tab->onActiveChange.AddListener([self = Engine::Ref<FollowBoard>(this), handler](bool on, std::string arg) {
        if (self) (self.Get()->*handler)(on, arg);
      });
  };
  bind(tabFollow.Get(), &FollowBoard::OnFollowActive);
  bind(tabFollower.Get(), &FollowBoard::OnFollowerActive);
}

void FollowBoard::OnUIShow(const OriUI::UIArgs&) {
  open_ = true;
  OpenBoard() = Engine::Ref<FollowBoard>(this);
  if (loading) loading->SetText(LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_2"));
  // No refresh is called here; the request comes from OnFollowActive once the tab reports that it
  // is on.
  if (tabFollow) tabFollow->SetActive(true);
  StatEvent::关注入口.Trigger();
}

void FollowBoard::OnUIClose() {
  open_ = false;
  // Cleared only if it still names this board, so closing an older board does not drop one shown
  // after it.
  if (OpenBoard() == this) OpenBoard() = {};
}

void FollowBoard::OnUIResume(bool) {
  IClient* client = IClient::Ins();
  // In TV mode the list is left as it was. Without a client the mode cannot be read and the
  // refresh goes ahead.
  if (!(client && client->Config().TVMode())) refresh();
}

void FollowBoard::OnFollowActive(bool isOn, const std::string&) {
  // A tab going off is ignored; otherwise leaving this tab would set its type and request its list
  // again.
  if (!isOn) return;
  // Must be set before refresh, which picks the request by it.
  type = 1;
  refresh();
  StatEvent::关注_我的关注.Trigger();
}

void FollowBoard::OnFollowerActive(bool isOn, const std::string&) {
  if (!isOn) return;
  type = 2;
  refresh();
  StatEvent::关注_我的粉丝.Trigger();
}

void FollowBoard::refresh() {
  // Hidden before each request; only CountNewFollowers shows it again, and that runs only after
  // the list of followed players has loaded.
  if (redPoint) redPoint->SetActive(false);
  // Kept by value because the player may switch tabs before the reply. The stamp and the follower
  // count then go by the list that was requested.
  const int asked = type;
  SocialReq<FollowBoard>(this, asked == 1 ? "Follow.GetList" : "Follow.GetFollowList", JObject(),
                         [asked](FollowBoard& board, const RPCResp& resp) {
                           if (!resp.Success()) {
                             // Only the text changes on failure; the scroller keeps its earlier
                             // data.
                             if (board.loading) board.loading->SetText(LocalizedUtil::t("BOOK_BOARD_REFRESH_LIST"));
                             return;
                           }
                           // Seeing the followers marks them as known. If this stores 1000, the
                           // next count asks for those who came after 1000. The other list must
                           // not move the stamp, or new followers would go unannounced.
                           if (asked == 2) EncryptedPrefs::SetLong(StampKey(), TimeUtil::Timestamp());
                           board.ShowList(resp.Ret.OptArray());
                           if (asked == 1) board.CountNewFollowers();
                         });
}

void FollowBoard::ShowList(const OriPlugin::Data::Json::JArray& list) {
  // Stopped before the data changes, so a scroll begun on the old list does not carry on into the
  // new one.
  if (scroll) scroll->StopMovement();
  if (list.Count() > 0) {
    if (loading) loading->SetText(std::nullopt);
  } else if (loading) {
    loading->SetText(LocalizedUtil::t(type == 1 ? "FOLLOW_BOARD_REFRESH" : "FOLLOW_BOARD_REFRESH_1"));
  }
  // Done for an empty list too, which removes the cells of the other tab.
  if (scroll) scroll->SetDatas(AsDataList(list));
}

void FollowBoard::CountNewFollowers() {
  // A player without a stored stamp asks from time 0.
  SocialReq<FollowBoard>(this, "Follow.GetNewFollowCount", Params("time", EncryptedPrefs::GetLong(StampKey(), 0)),
                         [](FollowBoard& board, const RPCResp& resp) {
                           // A failed request counts as 0 and leaves the red point hidden, with no
                           // message. A reply of 3 shows it with the label "3".
                           const int count = resp.Success() ? resp.Ret.OptInt(0) : 0;
                           if (count <= 0 || !board.redPoint) return;
                           board.redPoint->SetActive(true);
                           if (board.redPointLabel) board.redPointLabel->SetText(std::to_string(count));
                         });
}

void FollowerListItem::Awake() {
  if (historyBtn) OnClickOf(historyBtn->GetComponent<Engine::Button>(), this, &FollowerListItem::OnHistoryClick);
  OnClickOf(followBtn.Get(), this, &FollowerListItem::OnFollowClick);
}

// True between the show and the close of a board, whatever the state of this cell.
bool FollowerListItem::IsOpen() const { return OpenBoard().Get() != nullptr; }

// Fills the cell for the list chosen by type: 1 shows the history button, 2 the follow button and
// the follow time. Both cases are set on each update, so a cell reused after a tab change keeps
// nothing from the other list. An item that is not a JObject changes nothing.
void FollowerListItem::UpdateCell(Engine::CellViewsHolder&, const std::any& item) {
  const auto* json = std::any_cast<JObject>(&item);
  if (!json) return;
  data = FullPlayerInfo(*json);
  if (player) player->SetDataShowStatus(std::make_shared<FullPlayerInfo>(data));
  if (historyBtn) historyBtn->SetActive(FollowBoard::type == 1);
  if (followBtn) followBtn->gameObject()->SetActive(FollowBoard::type == 2);
  if (followTimeLabel) {
    followTimeLabel->gameObject()->SetActive(FollowBoard::type == 2);
    followTimeLabel->SetText(TimeUtil::TimeSpan((*json)["followTime"].OptLong(0)));
  }
}

void FollowerListItem::OnHistoryClick() {
  // Does nothing while no handler is set.
  if (ShowHistory) ShowHistory(data);
}

void FollowerListItem::OnFollowClick() {
  SocialReq<FollowerListItem>(this, "Follow.Follow", Params("uid", data.id), [](FollowerListItem& cell, const RPCResp& resp) {
    if (!resp.Success()) return;
    CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_FOLLOW_CLICK"));
    cell.data.follow = true;
  });
}

// Registers the board together with its cell type, which has no Register of its own. The setting
// names are plain strings, independent of the C++ field names.
void FollowBoard::Register() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<FollowBoard>("OriUI.FollowBoard")
      .Setting("tabFollow", &FollowBoard::tabFollow)
      .Setting("tabFollower", &FollowBoard::tabFollower)
      .Setting("loading", &FollowBoard::loading)
      .Setting("redPoint", &FollowBoard::redPoint)
      .Setting("redPointLabel", &FollowBoard::redPointLabel)
      .Setting("scroll", &FollowBoard::scroll);
  ComponentFactory::Register<FollowerListItem>("OriUI.FollowerListItem")
      .Setting("player", &FollowerListItem::player)
      .Setting("followTimeLabel", &FollowerListItem::followTimeLabel)
      .Setting("historyBtn", &FollowerListItem::historyBtn)
      .Setting("followBtn", &FollowerListItem::followBtn);
}

}  // namespace Shell
