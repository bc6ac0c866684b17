#pragma once
// The spectators' chat on the spectator screen: the lines of the desk's
// spectators (the own ones come back from the server like the others), a
// line when the game ends, and the input with its send button. Texts typed
// by others are shown as plain text.
#include <memory>
#include <span>
#include <string>

#include "core/GameResult.h"
#include "core/services/ClientEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCRouter.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class ScrollRect;
class Template;
}  // namespace Engine

namespace Match {

class WatchChatPanel : public Engine::Component {
 public:
  static constexpr float kScrollDelay = 0.1f;
  static constexpr float kScrollTime = 0.2f;

  Engine::Ref<Engine::InputField> input;
  std::shared_ptr<Engine::Template> oppMsgItem, mineMsgItem, systemMsgItem;
  Engine::Ref<Engine::GameObject> chatItemParent;  // lines stack down from its top
  Engine::Ref<Engine::ScrollRect> scrollbar;
  Engine::Ref<Engine::Button> sendBtn;

  void OnSendClick();
  // One message of the spectators' chat: the own template for the player's
  // own lines, the other spectators' for the rest.
  void ShowMessage(const OriPlugin::Data::Json::JObject& payload);

  // The end line's result: five in a row names the winner, the other
  // endings the side that lost; empty for other results.
  static std::string ResultText(GameResult result, int winSide);
  // Side 1 white, side 0 black; std::invalid_argument for any other side.
  static std::string SideName(int side);

  static std::span<const OriPlugin::RPC::RPCInvoke<WatchChatPanel>> RPCInvokes();
  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnWatchChatMsg(const OriPlugin::RPC::RPCReqPtr& req);
  void OnGameOver();
  void AddLine(const std::shared_ptr<Engine::Template>& line, const OriPlugin::Data::Json::JObject& data);
  void MoveToBottomSoon();

  float linesHeight_ = 0;
  ClientEvent::ListenerId end_ = 0;
};

}  // namespace Match
