/*
 * Shows a player's profile with one set of buttons for the own player and another for anyone else.
 * Show fetches the record by id and overlays the dialog with it; OnUIShow binds the buttons and
 * passes the record to OnUIShowArgs, which keeps it in player and fills the labels. Handlers about
 * the shown player work on that copy and send their requests through Ask. Screens that open
 * through hooks fall back to ScreenRoutes when the hook is not set.
 */
#include "screens/shell/UserInfoDialog.h"

#include <any>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/FriendModule.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/PlayerModule.h"
#include "core/DeskInfo.h"
#include "core/screens/Black.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/IPlayerModule.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/ChangeAvatarDialog.h"
#include "screens/shell/ChangeNickDialog.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/RedeemCodeDialog.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/ScreenRoutes.h"

namespace Shell {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;

namespace {

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The parent object of a text: its row.
void SetRowActive(const Engine::Ref<Engine::Text>& label, bool active) {
  if (!label) return;
  // A text without a parent has no row and is left alone.
  if (Engine::Transform* row = label->transform()->Parent()) row->gameObject()->SetActive(active);
}

std::shared_ptr<PlayerInfo> Me() {
  IClient* client = IClient::Ins();
  return client ? client->Player().Me() : nullptr;
}

// A call about the shown player: "uid" his id, the reply reaching the dialog
// only while it is open.
void Ask(UserInfoDialog* dialog, const std::string& action, std::function<void(UserInfoDialog&, const RPCResp&)> done) {
  IClient* client = IClient::Ins();
  if (!client) return;
  JObject param;
  param.Add("uid", dialog->player.id);
  // The callback owns done and holds the dialog through a Ref, because the reply can come long
  // after this call has returned. A failed reply ends here without calling done, so the handlers
  // below deal with success only.
  client->Network().Req(action, param, true,
                        [self = Engine::Ref<UserInfoDialog>(dialog), done = std::move(done)](const RPCResp& resp) {
                          if (resp.Success() && self) done(*self, resp);
                        });
}

// "name (score)"; empty without the score.
std::string ScoreText(const std::optional<int>& score, std::string (*name)(int)) {
  // The optional tells a missing score from a score of 0, which is still shown with its name and
  // "(0)".
  if (!score) return {};
  return name(*score) + " (" + std::to_string(*score) + ")";
}

// The arguments reach only the hook; the fallback opens the screen by its name and passes nothing
// along.
template <class Route>
void OpenOr(const Route& route, std::string_view screen, auto&&... args) {
  if (route) route(std::forward<decltype(args)>(args)...);
  else ScreenRoutes::Open(screen);
}

}  // namespace

void UserInfoDialog::Show(const PlayerInfo& basicPlayer) {
  IClient* client = IClient::Ins();
  if (!client) return;
  JObject param;
  // Only the id of the given player is used; everything shown comes from the server's reply.
  param.Add("id", basicPlayer.id);
  client->Network().Req("User.GetUserInfo", param, true, [](const RPCResp& resp) {
    if (!resp.Success()) return;
    FullPlayerInfo record(resp.Ret.OptObject());
    // Nothing opens until the record has arrived, so the dialog never shows half-filled from here.
    // The record travels as a FullPlayerInfo because OnUIShow casts the first argument to exactly
    // that type.
    if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {std::move(record)});
  });
}

void UserInfoDialog::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  BindButtons();
  // Lets the redeem dialog update the coin row of an open profile. The instance is looked up at
  // the time of the call instead of captured, and the result tells the caller whether a profile
  // was open.
  RedeemCodeDialog::RefreshProfileCoin = [] {
    UserInfoDialog* open = Ins();
    if (open) open->RefreshCoin();
    return open != nullptr;
  };
  // With no argument or one of another type the buttons are bound, but labels and rows stay as the
  // template has them.
  if (const auto* shown = args.empty() ? nullptr : std::any_cast<FullPlayerInfo>(&args[0])) OnUIShowArgs(*shown);
}

void UserInfoDialog::OnUIClose() {
  RedeemCodeDialog::RefreshProfileCoin = nullptr;
  SingleUiBehaviour::OnUIClose();
}

void UserInfoDialog::BindButtons() {
  BindBack(BtnClose.Get());
  const std::pair<Engine::Ref<Engine::Button>, void (UserInfoDialog::*)()> actions[] = {
      {BtnAvatar, &UserInfoDialog::OnAvatarClick},       {BtnChangeNick, &UserInfoDialog::OnChangeNickClick},
      {BtnLogout, &UserInfoDialog::OnUserLoginOutClick}, {BtnCenter, &UserInfoDialog::OnUserCenterClick},
      {BtnCdkey, &UserInfoDialog::OnRedeemCodeClick},    {BtnReport, &UserInfoDialog::OnReportClick},
      {BtnChat, &UserInfoDialog::OnChatClick},           {BtnBattle, &UserInfoDialog::OnBattleClick},
      {BtnHistory, &UserInfoDialog::OnHistoryClick},     {BtnInform, &UserInfoDialog::OnInformClick},
      {BtnRank, &UserInfoDialog::OnRankLabelClick},      {BtnScore, &UserInfoDialog::OnScoreLabelClick},
  };
  // The action is captured by value, since the table is gone when this method returns.
  for (const auto& [button, action] : actions) OnClick(button.Get(), [this, action] { (this->*action)(); });
  BindPair(BtnAddFriend, BtnRemoveFriend, addFriendBtn, &UserInfoDialog::OnAddFriendClick,
           &UserInfoDialog::OnRemoveFriendClick);
  BindPair(BtnFollow, BtnUnFollow, followBtn, &UserInfoDialog::OnFollowClick, &UserInfoDialog::OnUnFollowClick);
}

// Two actions of which one is offered at a time may share one button: the
// shown label tells which.
void UserInfoDialog::BindPair(const Engine::Ref<Engine::Button>& first, const Engine::Ref<Engine::Button>& second,
                              const Engine::Ref<Engine::GameObject>& firstShown, void (UserInfoDialog::*onFirst)(),
                              void (UserInfoDialog::*onSecond)()) {
  // With a shared button the choice is made at the tap and not at binding, because the labels swap
  // while the dialog is open. With followBtn showing, a tap follows; the reply hides followBtn,
  // and the next tap on the same button unfollows. If firstShown is missing, the second action
  // runs.
  if (first == second) {
    OnClick(first.Get(), [this, firstShown, onFirst, onSecond] {
      (this->*(firstShown && firstShown->ActiveSelf() ? onFirst : onSecond))();
    });
    return;
  }
  OnClick(first.Get(), [this, onFirst] { (this->*onFirst)(); });
  OnClick(second.Get(), [this, onSecond] { (this->*onSecond)(); });
}

bool UserInfoDialog::isMine() const {
  const auto me = Me();
  // Also false while the own player is not known, and the dialog then takes the layout for other
  // players.
  return me && me->id == player.id;
}

void UserInfoDialog::OnUIShowArgs(const FullPlayerInfo& shown) {
  Client* client = Client::Ins();
  // Without a client or a config the three optional entries for feedback, account centre and
  // redeem code are hidden.
  const ClientConfig* config = client ? client->Config.get() : nullptr;
  SetActive(goReport, config && config->SupportFeedback);
  SetActive(goCenter, config && config->SupportUserCenter);
  SetActive(goCdkey, config && config->SupportCDKey);
  if (OriPlugin::Localization::Localization::Language() == LanguageEnum::vi) FitVietnamese();
  // Has to come before RefreshCoin, isMine and the Show methods below, which read the stored
  // player and would otherwise judge by the previous one.
  player = shown;
  SetText(nameLabel, player.name);
  AvatarManager::SetAvatarForImage(avatar.Get(), player.avatar, false);
  RefreshCoin();
  if (isMine()) ShowMine();
  else ShowOther();
  ShowResults();
}

void UserInfoDialog::FitVietnamese() {
  for (const auto& label : labels) {
    if (!label) continue;
    if (auto* rect = label->gameObject()->GetComponent<Engine::RectTransform>())
      rect->SetSizeWithCurrentAnchors(true, kViLabelWidth);
    label->SetFontSize(VI_FONT_SIZE);
    label->SetResizeTextMaxSize(VI_FONT_SIZE);
  }
  if (gameStatusLabel) {
    if (auto* rect = gameStatusLabel->gameObject()->GetComponent<Engine::RectTransform>())
      rect->SetSizeWithCurrentAnchors(true, kViStatusWidth);
    gameStatusLabel->SetFontSize(VI_FONT_SIZE);
  }
  // These labels keep their width and change only the font size.
  for (const auto& label : {escapeRateLabel, winRateLabel, rankLabel, fansLabel, endGameLabel, rScoreLabel, nScoreLabel})
    if (label) label->SetFontSize(VI_FONT_SIZE);
}

void UserInfoDialog::ShowMine() {
  // Opening the own profile also renews the client's own player from the fresh record. Only id,
  // name, avatar and the two scores are carried over; the other fields of the new PlayerInfo keep
  // their defaults.
  auto me = std::make_shared<PlayerInfo>();
  me->id = player.id;
  me->name = player.name;
  me->avatar = player.avatar;
  me->rScore = player.rScore;
  me->nScore = player.nScore;
  if (Client* client = Client::Ins(); client && client->Player) client->Player->SetMe(me);
  SetRowActive(statusLabel, false);
  // An address avatar comes with its account's name and keeps it.
  SetActive(changeNick, !player.avatar.IsString());
  SetActive(otherBtn, false);
  SetActive(meBtn, true);
  // The mark follows the flag in MainBoard that the top bar reads too.
  SetFeedBackPoint(MainBoard::showFeedbackPoint);
}

void UserInfoDialog::ShowOther() {
  SetRowActive(statusLabel, true);
  SetText(statusLabel, LocalizedUtil::t(player.status ? "PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS"
                                                      : "PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS_1"));
  SetActive(meBtn, false);
  SetActive(changeNick, false);
  SetActive(otherBtn, true);
  SetActive(informBtn, true);
  // The labels of a pair get opposite states, so one of them is showing. BindPair depends on this
  // when both actions share a button.
  SetActive(addFriendBtn, !player.isFriend);
  SetActive(removeFriendBtn, player.isFriend);
  SetActive(followBtn, !player.follow);
  SetActive(unFollowBtn, player.follow);
}

void UserInfoDialog::ShowResults() {
  SetText(gameStatusLabel, LocalizedUtil::t("UserInfoDialog_statis", player.win, player.lose, player.draw));
  // The cast cuts the fraction off instead of rounding, so a rate of 66.7 shows as "66%".
  SetText(escapeRateLabel, std::to_string(static_cast<int>(player.EscapeRate())) + "%");
  SetText(winRateLabel, std::to_string(static_cast<int>(player.WinRate())) + "%");
  // Ranks count from 1; a rankIndex of 0 or less shows a text in place of a number.
  SetText(rankLabel, player.rankIndex < 1 ? LocalizedUtil::t("USER_INFO_DIALOG_ON_UI_SHOW") : std::to_string(player.rankIndex));
  SetText(endGameLabel, LocalizedUtil::t("USER_INFO_DIALOG_ON_UI_SHOW_1", player.endGame));
  SetText(fansLabel, std::to_string(player.fans));
  SetText(rScoreLabel, ScoreText(player.rScore, &Defines::GetRankNameByScore));
  SetText(nScoreLabel, ScoreText(player.nScore, &Defines::GetScoreNameByScore));
}

void UserInfoDialog::RefreshCoin() {
  // Coins are shown for the own player alone and come from the client's player module, not from
  // the fetched record. That is why this can run again after a redeemed code without another
  // request.
  const bool mine = isMine();
  SetRowActive(coinLabel, mine);
  if (!mine) return;
  Client* client = Client::Ins();
  SetText(coinLabel, std::to_string(client && client->Player ? client->Player->Coin() : 0));
}

void UserInfoDialog::SetFeedBackPoint(bool active) { SetActive(redPoint, active); }

void UserInfoDialog::OnUIResume(bool fromCover) {
  UIBehaviour::OnUIResume(fromCover);
  // isMine is true only when Me() returns a player, so me is used below without a check of its
  // own.
  if (!isMine()) return;
  const auto me = Me();
  // Read from the client's own player and not from the stored copy, which keeps the name and
  // avatar from when the dialog was shown. A nickname or avatar changed in a dialog on top
  // therefore appears on return.
  SetText(nameLabel, me->name);
  AvatarManager::SetAvatarForImage(avatar.Get(), me->avatar, false);
  SetActive(changeNick, !me->avatar.IsString());
}

void UserInfoDialog::OnChangeNickClick() {
  if (const auto me = Me()) ChangeNickDialog::Show(me->name);
}

void UserInfoDialog::OnAvatarClick() {
  const auto me = Me();
  // The picker opens only for an avatar stored as a number; one stored as a string does not react
  // to the tap.
  if (isMine() && me && me->avatar.IsNumber()) ChangeAvatarDialog::Show();
}

void UserInfoDialog::OnUserLoginOutClick() {
  if (Client* client = Client::Ins(); client && client->Login) client->Login->Logout();
}

void UserInfoDialog::OnUserCenterClick() {
  if (Client* client = Client::Ins(); client && client->Login) client->Login->OpenUserCenter();
}

void UserInfoDialog::OnRedeemCodeClick() { RedeemCodeDialog::Show(); }

void UserInfoDialog::OnReportClick() {
  Client* client = Client::Ins();
  if (client && client->Native) client->Native->OpenNativeView(client->Config->FeedbackURL);
  SetFeedBackPoint(false);
  // Clearing the shared flag as well keeps the mark from coming back when this dialog or the top
  // bar next reads it.
  MainBoard::showFeedbackPoint = false;
}

void UserInfoDialog::OnAddFriendClick() {
  // This only sends a request, so isFriend and the add and remove labels stay as they are.
  Ask(this, "Friend.Request", [](UserInfoDialog&, const RPCResp&) {
    CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_ADD_FRIEND_CLICK"));
    StatEvent::好友_申请加好友.Trigger();
  });
}

void UserInfoDialog::OnRemoveFriendClick() {
  CommonDialog::Show("", LocalizedUtil::t("USER_INFO_DIALOG_ON_REMOVE_FRIEND_CLICK"), LocalizedUtil::t("COMMON_DIALOG"),
                     LocalizedUtil::t("MOD_NETWORK_START_2"),
                     [self = Engine::Ref<UserInfoDialog>(this)] {
                       // The profile can be gone by the time the question is answered, and Ask
                       // reads the player's id from the dialog straight away.
                       if (!self) return;
                       Ask(self.Get(), "Friend.Delete", [](UserInfoDialog& dialog, const RPCResp&) {
                         CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_REMOVE_FRIEND_CLICK_1"));
                         SetActive(dialog.removeFriendBtn, false);
                         SetActive(dialog.addFriendBtn, true);
                         // The hook is optional; when set, it tells the friends list to reload
                         // without the deleted player.
                         if (hooks.refreshFriends) hooks.refreshFriends();
                         StatEvent::好友_删除好友.Trigger();
                       });
                     },
                     nullptr);
}

void UserInfoDialog::SendFollow(bool follow) {
  // Nothing changes before the server agrees: a failed request leaves the stored flag and both
  // labels as they were. On success they change together, so a shared button offers the opposite
  // action next.
  Ask(this, follow ? "Follow.Follow" : "Follow.UnFollow", [follow](UserInfoDialog& dialog, const RPCResp&) {
    CommonTip::Show(LocalizedUtil::t(follow ? "USER_INFO_DIALOG_ON_FOLLOW_CLICK" : "USER_INFO_DIALOG_ON_UN_FOLLOW_CLICK"));
    dialog.player.follow = follow;
    SetActive(dialog.followBtn, !follow);
    SetActive(dialog.unFollowBtn, follow);
    (follow ? StatEvent::好友_关注用户 : StatEvent::好友_取关用户).Trigger();
  });
}

void UserInfoDialog::OnFollowClick() { SendFollow(true); }
void UserInfoDialog::OnUnFollowClick() { SendFollow(false); }

void UserInfoDialog::OnChatClick() {
  // Chat is for friends only; for anyone else the tap ends with a tip and no screen opens.
  if (!player.isFriend) {
    CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_CHAT_CLICK"));
    return;
  }
  OpenOr(hooks.openChat, "FriendChatBoard", player);
}

void UserInfoDialog::OnBattleClick() {
  Ask(this, "Friend.InviteBattle", [](UserInfoDialog& dialog, const RPCResp& resp) {
    StatEvent::好友_约战游戏好友.Trigger({{"是否好友", dialog.player.isFriend}});
    auto desk = std::make_shared<DeskInfo>(resp.Ret.OptObject());
    // The desk is marked as an invited room before the fade starts, so the mark is already there
    // when the game screen opens.
    if (Client* client = Client::Ins(); client && client->Friend) client->Friend->InviteBattleRooms[desk->id] = true;
    CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_BATTLE_CLICK"));
    // The desk is shared with the fade's callback by value, which keeps it alive after this reply
    // handler has returned. The callback needs nothing from the dialog.
    Black::FadeOutIn(1, [desk] { OpenOr(hooks.openOnlineBattle, "GameBoard", desk); }, nullptr);
  });
}

void UserInfoDialog::OnHistoryClick() { OpenOr(hooks.openHistory, "HistoryDialog", player); }
void UserInfoDialog::OnInformClick() { InformDialog::Show(player.id); }
void UserInfoDialog::OnRankLabelClick() { OpenOr(hooks.openScoreRule, "ScoreRuleDialog", 1); }
void UserInfoDialog::OnScoreLabelClick() { OpenOr(hooks.openScoreRule, "ScoreRuleDialog", 2); }

}  // namespace Shell
