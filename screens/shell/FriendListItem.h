#pragma once
// The friend cells of the friends screen's lists and of its search panel:
// a player's card (avatar, name, online status and rank) and the buttons of
// the row's kind (chat and invite, send request, accept and refuse).
#include "core/services/PlayerInfo.h"
#include "engine/Object.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Shell {

class PlayerIconItem;

class FriendListItem : public SimpleCellView {
 public:
  Engine::Ref<PlayerIconItem> player;
  Engine::Ref<Engine::Button> chatBtn, battleBtn, reqBtn, acceptBtn, refuseBtn;
  FullPlayerInfo data;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& item) override;
  // The bound player object, also for rows made outside a list.
  void Fill(const OriPlugin::Data::Json::JObject& json);

  void OnChatClick();
  void onBattleClick();
  // The row buttons of a request: the search panel's handlers with this cell;
  // outside a search panel the request goes through the friends screen.
  void OnReqClick();
  void OnAcceptClick();
  void OnRefuseClick();

  // Replies reach a cell while its friends screen is open.
  bool IsOpen() const;

  static void Register();

 protected:
  void Awake() override;
};

// The TV and pad cell of the search panel: the request node or the
// accept-and-refuse node, by what the panel's list shows.
class FriendListItem_TV : public FriendListItem {
 public:
  Engine::Ref<Engine::GameObject> reqNode, searchNode;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& item) override;
};

}  // namespace Shell
