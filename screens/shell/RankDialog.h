#pragma once
// The leader boards of the game server, one per tab (rank score, normal
// score, fans), with the player's own row above the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/json/JToken.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIStack.h"

class SimpleScroller;
namespace Engine {
class Button;
}

namespace Shell {

class LoadingItem;
class RankListItem;
class TabBtn;

class RankDialog : public OriUI::UIBehaviour {
 public:
  // The boards' numbers, as the tabs' arguments and the server name them.
  enum RankType { ChessPower = 1, Score = 2, Fans = 3 };
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/RankDialog"};

  Engine::Ref<SimpleScroller> scroll;
  Engine::Ref<LoadingItem> loading;
  std::vector<Engine::Ref<TabBtn>> tabBtns;
  Engine::Ref<RankListItem> myRankListItem;
  Engine::Ref<Engine::Button> btnClose;

  static inline std::weak_ptr<OriUI::UIGroup> Group;
  static inline int Type = ChessPower;

  // Opens the rankings over the current screen.
  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool) override {}
  void ToggleClickedCallback(bool isOn, const std::string& index);
  void RefreshList();

 private:
  void OnList(const OriPlugin::Data::Json::JToken& ret);
  bool loaded_ = false;
};

}  // namespace Shell
