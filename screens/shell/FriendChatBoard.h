#pragma once
// One conversation with another player: its stored messages with a time
// line before each message that follows a pause of over a minute, new
// messages sent, and the other player's messages shown as they arrive.
// Message texts are another player's and shown without markup.
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/ClientEvent.h"
#include "core/services/PlayerInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "ui/stack/SingleUiBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class Template;
class Text;
}  // namespace Engine

namespace Shell {

class FriendChatBoard : public OriUI::SingleUiBehaviour<FriendChatBoard> {
 public:
  Engine::Ref<Engine::InputField> input;
  Engine::Ref<Engine::Button> sendBtn;
  std::shared_ptr<Engine::Template> oppMsgItem, mineMsgItem, timeMsgItem;
  Engine::Ref<Engine::GameObject> chatItemParent;
  Engine::Ref<Engine::ScrollRect> scrollBar;
  Engine::Ref<Engine::Text> nickname;
  PlayerInfo player;
  int64_t lastTime = 0;

  static void Show(const PlayerInfo& playerInfo);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnSendClick();
  void OnRecvChat(const ClientEvent& event, const ClientEvent::Args& args);
  void MoveToBottom();

  bool IsOpen() const { return open_; }
  static void Register();

 protected:
  void Awake() override;

 private:
  void Load(const OriPlugin::Data::Json::JArray& messages);
  void AddTime(int64_t time);
  void AddRow(const std::shared_ptr<Engine::Template>& row, OriPlugin::Data::Json::JObject message);
  void MoveToBottomSoon();

  bool open_ = false;
  float rowsHeight_ = 0;
  ClientEvent::ListenerId recv_ = 0;
};

}  // namespace Shell
