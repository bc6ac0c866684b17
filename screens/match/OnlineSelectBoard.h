#pragma once
// The online lobby: the match tab with the five rooms (ticket, stake and how
// many play in each) and the watch tab with the live desks and their mode
// filter. Joining a room seats the player at the desk the server gives and
// opens the game screen on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIStack.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace Engine
namespace Shell {
class LoadingItem;
class TabBtn;
}  // namespace Shell
class SimpleScroller;
namespace OriPlugin::Data::Json {
class JObject;
}

namespace Match {

// The watch list's filter: a room mode plus one, or every desk.
enum class OnlineGameModeFilter { All = 0, Rank, Normal0, Normal5, Normal10, Normal20, Friend };

class OnlineSelectBoard : public OriUI::UIBehaviour {
 public:
  static constexpr int kRooms = 5;
  static constexpr int64_t kRefreshTicks = 5000;  // 100-ns ticks between watch-list fetches

  Engine::Ref<Shell::TabBtn> matchBtn, watchBtn;
  Engine::Ref<Engine::GameObject> searchNode;
  Engine::Ref<Engine::GameObject> watchListItemTemplate;
  Engine::Ref<SimpleScroller> scroll;
  Engine::Ref<Shell::LoadingItem> loading;
  std::vector<Engine::Ref<Engine::Text>> playerCountLabel;  // one per room
  std::vector<Engine::Ref<Engine::Text>> txtCoins;  // ticket and stake per room
  Engine::Ref<Engine::Text> enterCostBamboo;
  bool isTQNVGame = false;
  // The controls bound in code: a room per button, a filter value per toggle.
  std::vector<Engine::Ref<Engine::Button>> roomBtns;
  std::vector<Engine::Ref<Engine::Toggle>> searchItems;
  Engine::Ref<Engine::Button> refreshBtn, searchBtn, rankBtn, battleBtn, forbiddenBtn;

  OnlineGameModeFilter searchModeFilter = OnlineGameModeFilter::All;

  // Covers the stack with the top panel and the lobby; keeps the group.
  static void Show();
  // The open lobby's group; none while it is closed.
  static OriUI::UIGroupPtr Group() { return group_.lock(); }
  // What the lobby's side buttons open; each may be left empty.
  struct Screens {
    std::function<void()> Rank, Friends, ForbiddenHelp, Store;
  };
  static inline Screens screens;

  bool IsOpen() const { return open_; }

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

  void OnTabBtnClick(bool isOn, const std::string& args);
  void onMatchItemClick(const std::string& args);
  void OnRefreshClick() { RefreshWatchList(); }
  void OnSearchNodeClick();
  void OnSearchItemClick(bool isOn, const std::string& args);

 private:
  void Bind();
  void ShowCosts();
  void OnMatchActive();
  void OnWatchActive();
  void ShowPlayerCounts(const OriPlugin::Data::Json::JObject& counts);
  void RefreshWatchList();
  void JoinGame(const std::string& args);
  void ShowSearchNode(bool shown);

  static inline std::weak_ptr<OriUI::UIGroup> group_;
  int64_t _lastRefreshTime = 0;
  bool open_ = false;
};

}  // namespace Match
