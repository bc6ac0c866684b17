/*
 * Runs the main menu page: buttons bound once in Awake open screens by route name, some of them by
 * way of ConnectDialog. A one-second task drives the free-coins countdown from OnUIShow until
 * OnUIClose, and the friend mark is asked for again on show, on resume and on four client events.
 * OnEnable and OnDisable pair those listeners. The static InMainBoard is true from a show or
 * resume until the next pause or close, and ModMenu reads it to decide whether a stored patch may
 * restart the game.
 */
#include "screens/shell/MainBoard.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "client/Client.h"
#include "client/Defines.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/DateTimeUtil.h"
#include "screens/shell/LString.h"
#include "screens/shell/MainBGManager.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenRoutes.h"
#include "screens/shell/TimeUtil.h"
#include "ui/tween/TweenRotation.h"

namespace Shell {
namespace {

using OriPlugin::Localization::LocalizedUtil;

Client* Running() { return Client::Ins(); }

void HideBanner() {
  if (Client* client = Running()) client->Ads->HideBanner();
}

bool VideoReady() {
  Client* client = Running();
  return client && client->Ads->IsVideoReady("");
}

// The stamp must lie strictly in the past; at equality the wait still counts, just as in ADTime.
bool FreeCoinsDue() {
  Client* client = Running();
  return client && client->Player->NextWatchADTimeStamp() < DateTimeUtil::TimeStamp();
}

// The free-coins video, or the tip that the wait has not ended.
void WatchVideo() {
  Client* client = Running();
  if (client && !client->Player->ShowVideoAD()) CommonTip::Show(LocalizedUtil::t(LString::AD_WAIT_TIP));
}

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MainBoard::Show() {
  if (ModMenu* menu = ModMenu::Ins()) Group = menu->Cover(UINames, false, {});
}

// Minutes are not folded into hours: 125 gives "02:05" and 3600 gives "60:00".
std::string MainBoard::FormatToMinSecond(int64_t seconds) {
  const auto minutes = static_cast<long long>(std::floor(static_cast<float>(seconds) / 60.0f));
  const auto rest = static_cast<long long>(seconds % 60);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
  return text;
}

void MainBoard::OnOnlineClick() {
  ConnectDialog::Show([] { ScreenRoutes::Open("OnlineSelectBoard"); });
}
void MainBoard::OnFriendClick() {
  ConnectDialog::Show([] { ScreenRoutes::Open("FriendBoard"); });
}
void MainBoard::OnFollowClick() {
  ConnectDialog::Show([] { ScreenRoutes::Open("FollowBoard"); });
}
void MainBoard::OnBookClick() {
  ConnectDialog::Show([] { ScreenRoutes::Open("BookBoard"); });
}
void MainBoard::OnLocalGameClick() { ScreenRoutes::Open("LocalSelectBoard"); }
void MainBoard::OnEndGameClick() { ScreenRoutes::Open("EndGameChapterBoard"); }
void MainBoard::OnSettingClick() { ScreenRoutes::Open("SettingDialog"); }
void MainBoard::OnStoreClick() { ScreenRoutes::Open("Store"); }
void MainBoard::OnGuideMobileClick() { ScreenRoutes::Open("GuideMobileDialog"); }
void MainBoard::ADClick() { ConnectDialog::Show(WatchVideo); }

void MainBoard::Awake() { BindEntries(); }

void MainBoard::BindEntries() {
  using Handler = void (MainBoard::*)();
  // Pairs of member pointers let one loop bind every entry. The store handler appears twice, for
  // btnStore and btnStoreAD.
  const std::pair<Engine::Ref<Engine::Button> MainBoard::*, Handler> entries[] = {
      {&MainBoard::btnOnline, &MainBoard::OnOnlineClick},       {&MainBoard::btnFriend, &MainBoard::OnFriendClick},
      {&MainBoard::btnFollow, &MainBoard::OnFollowClick},       {&MainBoard::btnBook, &MainBoard::OnBookClick},
      {&MainBoard::btnLocalGame, &MainBoard::OnLocalGameClick}, {&MainBoard::btnEndGame, &MainBoard::OnEndGameClick},
      {&MainBoard::btnSetting, &MainBoard::OnSettingClick},     {&MainBoard::btnStore, &MainBoard::OnStoreClick},
      {&MainBoard::btnGuideMobile, &MainBoard::OnGuideMobileClick}, {&MainBoard::btnStoreAD, &MainBoard::OnStoreClick},
      {&MainBoard::btnAD, &MainBoard::ADClick},
  };
  // An unset button is skipped. The init-capture copies the handler into the lambda, which
  // outlives this local table; a structured binding cannot be captured by plain name before C++20.
  for (const auto& [button, handler] : entries)
    if (Engine::Button* b = (this->*button).Get()) b->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
}

void MainBoard::OnUIShow(const OriUI::UIArgs&) {
  InMainBoard = true;
  UpdateShow();
  CheckNewMsg();
  CheckFeedbackRedPoint();
  ShowGameTip();
  // Cleared before the direct ADTime call, so a video that is already due sets the rotation now
  // and not only after a later countdown.
  isCheckAD = false;
  ADTime();
  adTime_ = Engine::Steps::InvokeRepeating(this, 1, 1, [this] { ADTime(); });
  HideBanner();
  if (auto* audio = AudioManager::Ins()) audio->PlayRandomMusic();
}

// Only a real cover dims the background. The countdown task is not cancelled here, so it keeps
// ticking under the other page and OnUIResume need not start it again.
void MainBoard::OnUIPause(bool cover) {
  InMainBoard = false;
  if (cover)
    if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardCover();
}

void MainBoard::OnUIResume(bool fromCover) {
  InMainBoard = true;
  ShowGameTip();
  if (fromCover)
    if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardResume();
  CheckNewMsg();
  CheckFeedbackRedPoint();
  // RestartIfUpdate does nothing unless InMainBoard is set, so the flag must be raised earlier in
  // this method. A patch stored while another page was up takes effect here.
  if (ModMenu* menu = ModMenu::Ins()) menu->RestartIfUpdate();
  HideBanner();
  // ADTime asks for the video once per due period, so one that became ready, or was used up, while
  // the menu was away is noticed here.
  if (FreeCoinsDue()) SetRotation(VideoReady());
}

void MainBoard::OnUIClose() {
  InMainBoard = false;
  adTime_.Cancel();
  HideBanner();
}

void MainBoard::OnEnable() {
  const auto onNewMsg = [this](const ClientEvent&, const ClientEvent::Args&) { CheckNewMsg(); };
  // OnDisable removes the listeners by index from a list in this same order; a change to one list
  // needs the same change in the other.
  for (ClientEvent* event : {&NetworkModule::EvtConnect, &FriendModule::EventOnAccept, &FriendModule::EventOnRecvChat,
                             &FriendModule::EventOnRequest})
    msgListeners_.push_back(event->Register(onNewMsg));
  if (Client* client = Running()) {
    client->Config->OnChange = [this] { UpdateShow(); };
    // OnChange is a single slot, so this records that the menu has filled it and OnDisable may
    // empty it.
    configListening_ = true;
  }
}

void MainBoard::OnDisable() {
  ClientEvent* events[] = {&NetworkModule::EvtConnect, &FriendModule::EventOnAccept, &FriendModule::EventOnRecvChat,
                           &FriendModule::EventOnRequest};
  // Bounded by the stored ids and not by the event list, so a disable with nothing registered
  // removes nothing.
  for (size_t i = 0; i < msgListeners_.size(); ++i) events[i]->Remove(msgListeners_[i]);
  msgListeners_.clear();
  Client* client = Running();
  if (client && configListening_) client->Config->OnChange = nullptr;
  configListening_ = false;
}

void MainBoard::CheckNewMsg() {
  // The mark goes off before the request, so a missing login or a failed reply leaves it hidden.
  SetShown(newMsg.Get(), false);
  Client* client = Running();
  if (!client || !client->Network->IsLogin()) return;
  OriPlugin::Data::Json::JObject param;
  param.Add("friend", TimeUtil::StoredStamp(Defines::SettingLastFriendQuery));
  param.Add("chat", TimeUtil::StoredStamp(Defines::SettingLastChatQuery));
  // The menu may be gone when the counts come back.
  client->Network->Req("Friend.RedPoint", param, false,
                       [mark = newMsg](const OriPlugin::RPC::RPCResp& resp) {
                         if (!resp.Success() || !mark) return;
                         const auto& counts = resp.Ret;
                         // A missing count reads as 0. With friend absent, request 2 and chat 1
                         // the sum is 3 and the mark shows.
                         const int64_t sum =
                             counts["friend"].OptLong(0) + counts["request"].OptLong(0) + counts["chat"].OptLong(0);
                         mark->SetActive(sum > 0);
                       });
}

// lastRequestTime belongs to one menu object and starts at 0, so a new menu can ask at once. After
// an ask at 5000 the next can go out from 6801. Without a player, or with an id below 1, it
// returns before the stamp is touched, so the wait is not used up.
void MainBoard::CheckFeedbackRedPoint() {
  const int64_t now = TimeUtil::Timestamp();
  Client* client = Running();
  const auto me = client ? client->Player->Me() : nullptr;
  if (now - lastRequestTime < kFeedbackSpacing || !me || me->id < 1) return;
  // The reply writes a static flag and captures nothing, so it does not depend on this menu still
  // existing.
  OriPlugin::OriGameCenter::OriGameCenter::CheckFeedbackRedPoint(std::to_string(me->id),
                                                                 [](bool waiting) { showFeedbackPoint = waiting; });
  lastRequestTime = TimeUtil::Timestamp();
}

// With next at 1000, a now of 940 shows "01:00", 1000 still shows "00:00", and 1001 switches to
// the free-coins text. isCheckAD limits the video query to the first tick after the wait ends; the
// countdown branch clears it for the following wait.
void MainBoard::ADTime() {
  Client* client = Running();
  if (!client) return;
  const int64_t now = DateTimeUtil::TimeStamp();
  const int64_t next = client->Player->NextWatchADTimeStamp();
  if (next < now) {
    if (txtADTime) txtADTime->SetText(LocalizedUtil::t(LString::FREE_COINS));
    if (!isCheckAD) {
      SetRotation(VideoReady());
      isCheckAD = true;
    }
    return;
  }
  isCheckAD = false;
  if (txtADTime) txtADTime->SetText(FormatToMinSecond(next - DateTimeUtil::TimeStamp()));
  SetRotation(false);
}

void MainBoard::SetRotation(bool run) {
  if (tweenRotation) tweenRotation->SetEnabled(run);
}

// Runs on show and on each configuration change, so a change in advert readiness alone appears
// only at the next of these.
void MainBoard::UpdateShow() {
  Client* client = Running();
  // House adverts are a TV feature: the entries stay hidden on a phone.
  const bool ready = client && client->Config->TVMode() && client->Ads->IsKibuAdReady();
  SetShown(goGuide.Get(), ready);
  SetShown(goStoreAD.Get(), ready);
}

void MainBoard::ShowGameTip() {
  Client* client = Running();
  if (Tip && client) Tip->SetText(client->Config->GameTip);
}

}  // namespace Shell
