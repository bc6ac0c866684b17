#pragma once
// The record wall: four tabs of stored games from the game server (most
// watched, newest, the player's own, the collected ones), one PostInfoItem
// row per game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/stack/UIStack.h"

namespace Engine {
class Button;
}
namespace Shell {
class LoadingItem;
class TabBtn;
}  // namespace Shell
class SimpleScroller;

namespace Match {

class BookBoard : public OriUI::SingleUiBehaviour<BookBoard> {
 public:
  Engine::Ref<SimpleScroller> scroll;
  Engine::Ref<Shell::LoadingItem> loading;
  std::vector<Engine::Ref<Shell::TabBtn>> tabBtns;
  Engine::Ref<Engine::Button> refreshBtn;

  // A tab's request and its statistic name.
  struct Tab {
    std::string action;
    OriPlugin::Data::Json::JObject param;
    std::string statName;
  };
  // Tab 1 to 4; none for any other number.
  static std::optional<Tab> TabOf(int index);

  // Covers the stack with the top panel and the wall, the page below kept.
  static void Show();
  static OriUI::UIGroupPtr Group() { return group_.lock(); }

  int CurIndex() const { return _curIndex; }
  bool IsOpen() const { return open_; }

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

  void ToggleClickedCallback(bool isOn, const std::string& index);
  void OnRefleshClick() { RefreshList(); }

 private:
  void Bind();
  void RefreshList();

  static inline std::weak_ptr<OriUI::UIGroup> group_;
  int _curIndex = -1;
  bool open_ = false;
};

}  // namespace Match
