#pragma once
// The follows page: the players the own player follows, and the followers
// with a dot counting those gained since the followers were last viewed
// (a per-player stamp).
#include <functional>
#include <string>

#include "core/services/PlayerInfo.h"
#include "engine/Object.h"
#include "ui/lists/SimpleCellView.h"
#include "ui/stack/UIBehaviour.h"

class SimpleScroller;
namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Shell {

class LoadingItem;
class PlayerIconItem;
class TabBtn;

class FollowBoard : public OriUI::UIBehaviour {
 public:
  // 1 while the follows tab is shown, 2 for the followers; kept between openings.
  static inline int type = 0;

  Engine::Ref<TabBtn> tabFollow, tabFollower;
  Engine::Ref<LoadingItem> loading;
  Engine::Ref<Engine::GameObject> redPoint;
  Engine::Ref<Engine::Text> redPointLabel;
  Engine::Ref<SimpleScroller> scroll;

  // The main menu opens it behind the log-in gate.
  static void Show();
  // The stored stamp's key for the current player.
  static std::string StampKey();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;
  void refresh();
  void OnFollowActive(bool isOn, const std::string& arg);
  void OnFollowerActive(bool isOn, const std::string& arg);

  bool IsOpen() const { return open_; }
  static void Register();

 protected:
  void Awake() override;

 private:
  void ShowList(const OriPlugin::Data::Json::JArray& list);
  void CountNewFollowers();

  bool open_ = false;
};

class FollowerListItem : public SimpleCellView {
 public:
  // The game history of a player (the record screens serve it); none: the button does nothing.
  static inline std::function<void(const FullPlayerInfo&)> ShowHistory;

  Engine::Ref<PlayerIconItem> player;
  Engine::Ref<Engine::Text> followTimeLabel;
  Engine::Ref<Engine::GameObject> historyBtn;
  Engine::Ref<Engine::Button> followBtn;
  FullPlayerInfo data;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& item) override;
  void OnHistoryClick();
  void OnFollowClick();
  bool IsOpen() const;

 protected:
  void Awake() override;
};

}  // namespace Shell
