#include "screens/shell/FriendListItem.h"

#include <any>

#include "client/Client.h"
#include "client/NetworkModule.h"
#include "client/Defines.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "framework/localization/LocalizedUtil.h"
#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/SocialReq.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

namespace {

void Bind(Engine::Button* button, FriendListItem* cell, void (FriendListItem::*handler)()) {
  if (button) button->onClick.AddListener([self = Engine::Ref<FriendListItem>(cell), handler] {
      if (self) (self.Get()->*handler)();
    });
}

void SetPlain(Engine::Text* text, const std::string& value) {
  if (!text) return;
  text->SetSupportRichText(false);  // another player's name
  text->SetText(value);
}

std::string RankText(const PlayerInfo& player) {
  if (player.rScore) return Defines::GetRankNameByScore(*player.rScore);
  if (player.nScore) return Defines::GetScoreNameByScore(*player.nScore);
  return "";
}

// The phone panel holds its rows as children; the TV panel holds them in its list.
template <class Panel>
Panel* PanelOf(const Engine::Component& cell) {
  return cell.gameObject()->GetComponentInParent<Panel>(true);
}

}  // namespace

void FriendListItem::Awake() {
  Bind(chatBtn.Get(), this, &FriendListItem::OnChatClick);
  Bind(battleBtn.Get(), this, &FriendListItem::onBattleClick);
  Bind(reqBtn.Get(), this, &FriendListItem::OnReqClick);
  Bind(acceptBtn.Get(), this, &FriendListItem::OnAcceptClick);
  Bind(refuseBtn.Get(), this, &FriendListItem::OnRefuseClick);
}

void FriendListItem::UpdateCell(Engine::CellViewsHolder&, const std::any& item) {
  if (const auto* json = std::any_cast<JObject>(&item)) Fill(*json);
}

void FriendListItem::Fill(const JObject& json) {
  data = FullPlayerInfo(json);
  SetPlain(nameText.Get(), data.name);
  if (statusText)
    statusText->SetText(LocalizedUtil::t(data.status ? "PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS"
                                                   : "PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS_1"));
  if (rankText) rankText->SetText(RankText(data));
}

bool FriendListItem::IsOpen() const { return FriendBoard::Ins() != nullptr; }

void FriendListItem::OnChatClick() { FriendChatBoard::Show(data); }

void FriendListItem::onBattleClick() {
  StatEvent::好友_约战游戏好友.Trigger({{"是否好友", true}});
  SocialReq<FriendListItem>(this, "Friend.InviteBattle", Params("uid", data.id), [](FriendListItem&, const RPCResp& resp) {
    if (!resp.Success()) return;
    std::shared_ptr<DeskInfo> desk;
    try {
      desk = std::make_shared<DeskInfo>(resp.Ret.OptObject());
    } catch (const std::exception&) {
      return;  // not a desk: nothing to enter
    }
    if (Client* client = Client::Ins(); client && client->Friend) client->Friend->InviteBattleRooms[desk->id] = true;
    Black::FadeOutIn(1, [desk] {
      if (NetworkModule::screens.OpenGame) NetworkModule::screens.OpenGame(GameInfo::OnlineBattle(), desk);
      CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_BATTLE_CLICK"));
    }, nullptr);
  });
}

void FriendListItem::OnReqClick() {
  if (auto* phone = PanelOf<SearchNode>(*this)) phone->OnReqClick(*this);
  else if (auto* tv = PanelOf<SearchNode_TV>(*this)) tv->OnReqClick(*this);
  else if (FriendBoard* board = FriendBoard::Ins()) board->onRecommendReqClick(*this);
}

void FriendListItem::OnAcceptClick() {
  if (auto* phone = PanelOf<SearchNode>(*this)) phone->OnAcceptClick(*this);
  else if (auto* tv = PanelOf<SearchNode_TV>(*this)) tv->OnAcceptClick(*this);
}

void FriendListItem::OnRefuseClick() {
  if (auto* phone = PanelOf<SearchNode>(*this)) phone->OnRefuseClick(*this);
  else if (auto* tv = PanelOf<SearchNode_TV>(*this)) tv->OnRefuseClick(*this);
}

void FriendListItem_TV::UpdateCell(Engine::CellViewsHolder& holder, const std::any& item) {
  FriendListItem::UpdateCell(holder, item);
  if (reqNode) reqNode->SetActive(!SearchNode_TV::isSearchMode);
  if (searchNode) searchNode->SetActive(SearchNode_TV::isSearchMode);
}

void FriendListItem::Register() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<FriendListItem>("OriUI.FriendListItem")
      .Setting("nameText", &FriendListItem::nameText)
      .Setting("statusText", &FriendListItem::statusText)
      .Setting("rankText", &FriendListItem::rankText)
      .Setting("chatBtn", &FriendListItem::chatBtn)
      .Setting("battleBtn", &FriendListItem::battleBtn)
      .Setting("reqBtn", &FriendListItem::reqBtn)
      .Setting("acceptBtn", &FriendListItem::acceptBtn)
      .Setting("refuseBtn", &FriendListItem::refuseBtn);
  ComponentFactory::Register<FriendListItem_TV>("OriUI.FriendListItem_TV")
      .Inherit<FriendListItem>()
      .Setting("reqNode", &FriendListItem_TV::reqNode)
      .Setting("searchNode", &FriendListItem_TV::searchNode);
}

}  // namespace Shell
