#pragma once
// The friends page: the player's friends, players the server recommends,
// and the search panel with the pending requests; dots count new friends,
// pending requests and unread chats since the stored stamps.
#include <string>

#include "core/services/ClientEvent.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/stack/UIStack.h"

class SimpleScroller;
namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Shell {

class FriendListItem;
class LoadingItem;
class RedPoint;
class SearchNode;
class SearchNode_TV;
class TabBtn;

class FriendBoard : public OriUI::SingleUiBehaviour<FriendBoard> {
 public:
  static inline OriUI::UIGroupPtr Group;

  Engine::Ref<TabBtn> tabFriend, tabRecommdFriend, tabSearch;
  Engine::Ref<LoadingItem> loadingItem;
  Engine::Ref<SimpleScroller> friendScroll, recommendScroll;
  Engine::Ref<RedPoint> friendRedHot, recommendRedHot, msgRedHot;
  Engine::Ref<SearchNode> searchNode;
  Engine::Ref<SearchNode_TV> searchNode_TV;
  Engine::Ref<Engine::Button> chatBtn, inviteBtn;
  bool isPad = false;

  // The page over the stack (the lobby's opener).
  static void Show();
  // The main menu's friends button: the page behind the log-in gate.
  static void OpenFromMainMenu();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;

  void RefreshRedPoint();
  void RefreshFriend();
  void OnFriendActive(bool active, const std::string& arg);
  void OnRecommendActive(bool active, const std::string& arg);
  void OnSearchListActive(bool active, const std::string& arg);
  void OnChatClick();
  void OnInviteFriendClick();
  void onRecommendReqClick(FriendListItem& item);

  bool IsOpen() const { return open_; }
  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool UseTvPanel() const;
  void ShowList(SimpleScroller* list, bool shown);
  void ShowDots(const OriPlugin::Data::Json::JObject& counts);

  bool open_ = false;
  ClientEvent::ListenerId listeners_[4] = {};
};

}  // namespace Shell
