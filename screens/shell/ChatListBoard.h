#pragma once
// The list of the player's conversations, newest message per other player;
// an edit mode shows a remove button on every cell. Loading it moves the
// chat stamp of the red points to now.
#include <memory>

#include "core/services/PlayerInfo.h"
#include "engine/Object.h"
#include "ui/lists/SimpleCellView.h"
#include "ui/lists/SimpleScroller.h"
#include "ui/stack/SingleUiBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Shell {

class LoadingItem;
class PlayerIconItem;

class ChatListBoard : public OriUI::SingleUiBehaviour<ChatListBoard> {
 public:
  Engine::Ref<LoadingItem> loading;
  Engine::Ref<Engine::GameObject> editBtn;
  Engine::Ref<Engine::Text> editLabel;
  Engine::Ref<SimpleScroller> msgScroll;
  bool editMode = false;
  std::shared_ptr<SimpleDataList> dataList = std::make_shared<SimpleDataList>();

  static void Show();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;
  void Refresh();
  void OnEditClick();

  bool IsOpen() const { return open_; }
  static void Register();

 protected:
  void Awake() override;

 private:
  bool open_ = false;
};

class ChatListItem : public SimpleCellView {
 public:
  Engine::Ref<PlayerIconItem> player;
  Engine::Ref<Engine::Text> timeLabel, msgLabel;
  Engine::Ref<Engine::GameObject> removeBtn;
  Engine::Ref<Engine::Button> openBtn;
  OriPlugin::Data::Json::JObject dataJson;
  PlayerInfo playerInfo;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& item) override;
  void OnClick();
  void OnRemoveClick();

  bool IsOpen() const;

 protected:
  void Awake() override;
};

}  // namespace Shell
