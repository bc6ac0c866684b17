/*
 * Binds a player object to a row and turns the row's buttons into requests. Fill keeps the player
 * in data, and the click handlers read it from there, so they act on whoever was bound last. Chat
 * and battle are handled here, while request, accept and refuse are passed to the panel found
 * above the row in the hierarchy. The TV cell adds the choice between two nodes.
 */
#include "screens/shell/FriendListItem.h"

#include <any>
#include <memory>

#include "client/Client.h"
#include "client/NetworkModule.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "framework/localization/LocalizedUtil.h"
#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/SocialReq.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

namespace {

// The listener is added once in Awake and reads the cell's data at click time, so a row reused for
// another player needs no new binding.
void Bind(Engine::Button* button, FriendListItem* cell, void (FriendListItem::*handler)()) {
  if (button) button->onClick.AddListener([self = Engine::Ref<FriendListItem>(cell), handler] {
      if (self) (self.Get()->*handler)();
    });
}

// The phone panel holds its rows as children; the TV panel holds them in its list.
template <class Panel>
Panel* PanelOf(const Engine::Component& cell) {
  // The true argument includes inactive parents, so a panel is found even while it is hidden.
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
  // An item of another type is ignored, and the cell keeps its former player.
  if (const auto* json = std::any_cast<JObject>(&item)) Fill(*json);
}

void FriendListItem::Fill(const JObject& json) {
  // Set before the test for the card, so the buttons work on the right player even in a row
  // without one.
  data = FullPlayerInfo(json);
  if (!player) return;
  const auto shown = std::make_shared<FullPlayerInfo>(data);
  player->SetDataShowStatus(shown);
  player->SetData(shown);
}

bool FriendListItem::IsOpen() const { return FriendBoard::Ins() != nullptr; }

void FriendListItem::OnChatClick() { FriendChatBoard::Show(data); }

// The invitation's reply carries the desk to enter. The room is marked in InviteBattleRooms before
// the fade starts, so the mark is in place when the game opens.
void FriendListItem::onBattleClick() {
  StatEvent::好友_约战游戏好友.Trigger({{"是否好友", true}});
  SocialReq<FriendListItem>(this, "Friend.InviteBattle", Params("uid", data.id), [](FriendListItem&, const RPCResp& resp) {
    if (!resp.Success()) return;
    std::shared_ptr<DeskInfo> desk;
    // The desk is built from server data and its constructor may throw; catching it here keeps a
    // malformed reply from ending in an uncaught exception.
    try {
      desk = std::make_shared<DeskInfo>(resp.Ret.OptObject());
    } catch (const std::exception&) {
      return;  // not a desk: nothing to enter
    }
    if (Client* client = Client::Ins(); client && client->Friend) client->Friend->InviteBattleRooms[desk->id] = true;
    // The fade's callback may run after this reply is gone, so it holds the desk by shared pointer
    // and uses nothing of the cell.
    Black::FadeOutIn(1, [desk] {
      if (NetworkModule::screens.OpenGame) NetworkModule::screens.OpenGame(GameInfo::OnlineBattle(), desk);
      CommonTip::Show(LocalizedUtil::t("USER_INFO_DIALOG_ON_BATTLE_CLICK"));
    }, nullptr);
  });
}

// The order matters: a row inside a search panel must go to that panel, and the friends screen is
// the fallback for the recommended list.
void FriendListItem::OnReqClick() {
  if (auto* phone = PanelOf<SearchNode>(*this)) phone->OnReqClick(*this);
  else if (auto* tv = PanelOf<SearchNode_TV>(*this)) tv->OnReqClick(*this);
  else if (FriendBoard* board = FriendBoard::Ins()) board->onRecommendReqClick(*this);
}

// Unlike OnReqClick this has no fallback: outside a search panel the click does nothing.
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
  // isSearchMode is static, so it holds for all TV cells, and it is read only when a cell is
  // bound. After the mode changes, a row keeps its node until it is bound again. With the mode on,
  // searchNode shows and reqNode is hidden.
  if (reqNode) reqNode->SetActive(!SearchNode_TV::isSearchMode);
  if (searchNode) searchNode->SetActive(SearchNode_TV::isSearchMode);
}

void FriendListItem::Register() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<FriendListItem>("OriUI.FriendListItem")
      .Setting("player", &FriendListItem::player)
      .Setting("chatBtn", &FriendListItem::chatBtn)
      .Setting("battleBtn", &FriendListItem::battleBtn)
      .Setting("reqBtn", &FriendListItem::reqBtn)
      .Setting("acceptBtn", &FriendListItem::acceptBtn)
      .Setting("refuseBtn", &FriendListItem::refuseBtn);
  // Inherit brings in the base cell's settings, so only the two nodes are named here.
  ComponentFactory::Register<FriendListItem_TV>("OriUI.FriendListItem_TV")
      .Inherit<FriendListItem>()
      .Setting("reqNode", &FriendListItem_TV::reqNode)
      .Setting("searchNode", &FriendListItem_TV::searchNode);
}

}  // namespace Shell
