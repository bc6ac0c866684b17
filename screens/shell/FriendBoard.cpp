/*
 * Runs a tabbed page whose lists and dots are filled from server replies. Awake routes each tab's
 * change to a handler: switching on shows that tab's list or panel, switching off hides it, and
 * the two lists are loaded anew. Each handler also calls RefreshRedPoint when its tab goes on, as
 * do four client events while the page is enabled and the return from a covering page. That method
 * hides the dots, sends the stored stamps and lets the reply bring back the dots that have
 * something to count.
 */
#include "screens/shell/FriendBoard.h"

#include <any>
#include <memory>

#include "client/Defines.h"
#include "client/FriendModule.h"
#include "client/NetworkModule.h"
#include "core/services/IClientConfig.h"
#include "framework/localization/LocalizedUtil.h"
#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Selectable.h"
#include "framework/json/JArray.h"
#include "screens/shell/ChatListBoard.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/FriendListItem.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/RedPoint.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/SocialReq.h"
#include "screens/shell/SocialScreens.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TimeUtil.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

namespace {

// Key of the stamp written when a friend list arrives; RefreshRedPoint sends it as "friend", so
// the friend dot counts from the last successful load.
constexpr const char* kLastFriendQuery = "LastFriendQuery";

void Hide(RedPoint* dot) {
  if (dot) dot->gameObject()->SetActive(false);
}

// A count of 3 gives the text "3"; a count of 0 changes nothing, so the dot stays as
// RefreshRedPoint left it, hidden.
void ShowCount(RedPoint* dot, int count) {
  if (dot && count >= 1) dot->SetText(std::to_string(count));
}

// A tab counts as selected while its activeNode is on. A missing tab or node counts as not
// selected, which lets its dot show.
bool Selected(const TabBtn* tab) { return tab && tab->activeNode && tab->activeNode->ActiveSelf(); }

void Placeholder(LoadingItem* loading, const char* key) {
  if (loading) loading->SetText(LocalizedUtil::t(key));
}

}  // namespace

void FriendBoard::Show() { Group = SocialScreens::Cover("UI/FriendBoard"); }

void FriendBoard::OpenFromMainMenu() { ConnectDialog::Show(&FriendBoard::Show); }

// The listeners keep a Ref and test it before the call, so a tab or button that outlives the page
// does not call into a destroyed one. Unset tabs and buttons are skipped.
void FriendBoard::Awake() {
  const auto bindTab = [this](TabBtn* tab, void (FriendBoard::*handler)(bool, const std::string&)) {
    if (tab) tab->onActiveChange.AddListener([self = Engine::Ref<FriendBoard>(this), handler](bool on, std::string arg) {
        if (self) (self.Get()->*handler)(on, arg);
      });
  };
  bindTab(tabFriend.Get(), &FriendBoard::OnFriendActive);
  bindTab(tabRecommdFriend.Get(), &FriendBoard::OnRecommendActive);
  bindTab(tabSearch.Get(), &FriendBoard::OnSearchListActive);
  const auto bindButton = [this](Engine::Button* button, void (FriendBoard::*handler)()) {
    if (button) button->onClick.AddListener([self = Engine::Ref<FriendBoard>(this), handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bindButton(chatBtn.Get(), &FriendBoard::OnChatClick);
  bindButton(inviteBtn.Get(), &FriendBoard::OnInviteFriendClick);
}

// A covered page is disabled and ignores the friend events; it catches up on resume.
void FriendBoard::OnEnable() {
  const auto refresh = [self = Engine::Ref<FriendBoard>(this)](const ClientEvent&, const ClientEvent::Args&) {
    if (self) self->RefreshRedPoint();
  };
  // The index pairs the two methods: OnDisable removes each id from the event stored under the
  // same index here. A further event needs a line in both and a larger listeners_.
  listeners_[0] = NetworkModule::EvtConnect.Register(refresh);
  listeners_[1] = FriendModule::EventOnAccept.Register(refresh);
  listeners_[2] = FriendModule::EventOnRecvChat.Register(refresh);
  listeners_[3] = FriendModule::EventOnRequest.Register(refresh);
}

void FriendBoard::OnDisable() {
  NetworkModule::EvtConnect.Remove(listeners_[0]);
  FriendModule::EventOnAccept.Remove(listeners_[1]);
  FriendModule::EventOnRecvChat.Remove(listeners_[2]);
  FriendModule::EventOnRequest.Remove(listeners_[3]);
}

void FriendBoard::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // Must precede the tab's activation: RefreshRedPoint, which the tab's handler calls, returns at
  // once while open_ is false.
  open_ = true;
  StatEvent::好友入口.Trigger();
  if (tabFriend) tabFriend->SetActive(true);
}

void FriendBoard::OnUIClose() {
  open_ = false;
  SingleUiBehaviour::OnUIClose();
}

void FriendBoard::OnUIResume(bool fromCover) {
  if (fromCover) RefreshRedPoint();
}

void FriendBoard::ShowList(SimpleScroller* list, bool shown) {
  if (list) list->gameObject()->SetActive(shown);
}

void FriendBoard::OnFriendActive(bool active, const std::string&) {
  if (!active) {
    ShowList(friendScroll.Get(), false);
    return;
  }
  StatEvent::好友_游戏好友页面.Trigger();
  // Reached from tabFriend's own listener, which Awake adds only when the tab is set, so the
  // pointer is used here without a test.
  tabFriend->SetActive(true);
  ShowList(friendScroll.Get(), true);
  RefreshFriend();
  RefreshRedPoint();
}

// Hides the list before asking, so old rows are not seen during the wait. It comes back only with
// a non-empty reply; a failed or empty one leaves it hidden and puts a text in loadingItem.
void FriendBoard::RefreshFriend() {
  if (!tabFriend || !tabFriend->gameObject()->ActiveSelf()) return;
  ShowList(friendScroll.Get(), false);
  if (loadingItem) loadingItem->SetText(std::nullopt);
  SocialReq<FriendBoard>(this, "Friend.GetFriendList", JObject(), [](FriendBoard& board, const RPCResp& resp) {
    if (!resp.Success()) return Placeholder(board.loadingItem.Get(), "FRIEND_BOARD_REFRESH_FIREND");
    // Written for an empty list too, since the player has then seen the current state. A failed
    // reply returns earlier and keeps the old stamp, so new friends are still counted.
    Engine::Settings::Store().SetString(kLastFriendQuery, std::to_string(TimeUtil::Timestamp()));
    const auto list = AsDataList(resp.Ret.OptArray());
    if (list->empty()) return Placeholder(board.loadingItem.Get(), "FRIEND_BOARD_REFRESH_FIREND_1");
    if (board.loadingItem) board.loadingItem->SetText(std::nullopt);
    board.ShowList(board.friendScroll.Get(), true);
    if (board.friendScroll) board.friendScroll->SetDatas(list);
  });
}

void FriendBoard::OnRecommendActive(bool active, const std::string&) {
  if (!active) {
    ShowList(recommendScroll.Get(), false);
    return;
  }
  StatEvent::好友_推荐好友页面.Trigger();
  RefreshRedPoint();
  tabRecommdFriend->SetActive(true);
  if (loadingItem) loadingItem->SetText(std::nullopt);
  ShowList(recommendScroll.Get(), true);
  // An empty list replaces the former recommendations at once; otherwise they would stay visible
  // until the reply, and after a failed one would stand beside the placeholder.
  if (recommendScroll) recommendScroll->SetDatas(std::make_shared<SimpleDataList>());
  SocialReq<FriendBoard>(this, "Friend.Recommend", Params("type", 2), [](FriendBoard& board, const RPCResp& resp) {
    if (!resp.Success()) return Placeholder(board.loadingItem.Get(), "BOOK_BOARD_REFRESH_LIST");
    const auto list = AsDataList(resp.Ret.OptArray());
    if (list->empty()) return Placeholder(board.loadingItem.Get(), "FRIEND_BOARD_ON_RECOMMEND_ACTIVE");
    if (board.loadingItem) board.loadingItem->SetText(std::nullopt);
    if (board.recommendScroll) board.recommendScroll->SetDatas(list);
  });
}

// Without a client only the page's isPad setting decides.
bool FriendBoard::UseTvPanel() const {
  IClient* client = IClient::Ins();
  return isPad || (client && client->Config().TVMode());
}

void FriendBoard::OnSearchListActive(bool active, const std::string&) {
  if (active) {
    StatEvent::好友_添加好友页面.Trigger();
    RefreshRedPoint();
  }
  // Runs for both directions, before the early return below, because switching the tab off must
  // also hide the panel. Only the panel chosen by UseTvPanel is touched.
  if (UseTvPanel()) {
    if (searchNode_TV) searchNode_TV->SetActive(active);
  } else if (searchNode) {
    searchNode->SetActive(active);
  }
  if (!active) return;
  if (loadingItem) loadingItem->SetText(std::nullopt);
  tabSearch->SetActive(true);
}

void FriendBoard::RefreshRedPoint() {
  // Events can arrive when the page is closed or another instance has become the current one;
  // neither case should send a request.
  if (Ins() != this || !open_) return;
  Hide(friendRedHot.Get());
  Hide(recommendRedHot.Get());
  Hide(msgRedHot.Get());
  JObject param;
  param.Add("friend", TimeUtil::StoredStamp(kLastFriendQuery));
  param.Add("chat", TimeUtil::StoredStamp(Defines::SettingLastChatQuery));
  // The dots are already hidden here, so a failed reply leaves none showing rather than outdated
  // counts.
  SocialReq<FriendBoard>(this, "Friend.RedPoint", param, [](FriendBoard& board, const RPCResp& resp) {
    if (resp.Success()) board.ShowDots(resp.Ret.OptObject());
  });
}

// The dot of the selected tab is left hidden, as its content is already in view. The "request"
// count is tested against tabSearch because the search panel holds the pending requests, though
// its dot is recommendRedHot. With friend 2, request 1 and chat 0 while the friends tab is
// selected, only the request dot gets a text, "1".
void FriendBoard::ShowDots(const JObject& counts) {
  ShowCount(msgRedHot.Get(), counts["chat"].OptInt(0));
  if (!Selected(tabFriend.Get())) ShowCount(friendRedHot.Get(), counts["friend"].OptInt(0));
  if (!Selected(tabSearch.Get())) ShowCount(recommendRedHot.Get(), counts["request"].OptInt(0));
}

void FriendBoard::OnChatClick() { ChatListBoard::Show(); }

void FriendBoard::OnInviteFriendClick() { CommonTip::Show(LocalizedUtil::t("MAIN_BOARD_ON_SHOP_CLICK")); }

// Called by FriendListItem::OnReqClick for a row outside a search panel. The reply handler does
// not touch the row, which may have been bound to another player by then.
void FriendBoard::onRecommendReqClick(FriendListItem& item) {
  SocialReq<FriendBoard>(this, "Friend.Request", Params("uid", item.data.id), [](FriendBoard&, const RPCResp& resp) {
    if (!resp.Success()) return;
    StatEvent::好友_申请加好友.Trigger();
    CommonTip::Show(LocalizedUtil::t("SEARCH_NODE_PANEL_ON_REQ_CLICK"));
  });
}

void FriendBoard::Register() {
  Engine::ComponentFactory::Register<FriendBoard>("OriUI.FriendBoard")
      .Setting("tabFriend", &FriendBoard::tabFriend)
      .Setting("tabRecommdFriend", &FriendBoard::tabRecommdFriend)
      .Setting("tabSearch", &FriendBoard::tabSearch)
      .Setting("loadingItem", &FriendBoard::loadingItem)
      .Setting("friendScroll", &FriendBoard::friendScroll)
      .Setting("recommendScroll", &FriendBoard::recommendScroll)
      .Setting("friendRedHot", &FriendBoard::friendRedHot)
      .Setting("recommendRedHot", &FriendBoard::recommendRedHot)
      .Setting("msgRedHot", &FriendBoard::msgRedHot)
      .Setting("searchNode", &FriendBoard::searchNode)
      .Setting("searchNode_TV", &FriendBoard::searchNode_TV)
      .Setting("chatBtn", &FriendBoard::chatBtn)
      .Setting("inviteBtn", &FriendBoard::inviteBtn)
      .Setting("isPad", &FriendBoard::isPad);
}

}  // namespace Shell
