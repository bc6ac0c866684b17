#pragma once
// A player card of the match screen: the player's name, hidden without a
// player, and the preset chat bubble. The own card at the bottom, the
// opponent's at the top.
#include <memory>

#include "core/screens/PlayerInfoItem.h"
#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"

class PlayerInfo;

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Match {

class PlayerInfoItem : public Engine::Component, public ::PlayerInfoItem {
 public:
  static constexpr float kBubbleSeconds = 3;

  Engine::Ref<Engine::GameObject> content;  // hidden while no player sits here
  Engine::Ref<Engine::Text> nameLabel;
  Engine::Ref<Engine::Text> rankLabel;  // the rank name of the rank score, when set
  Engine::Ref<Engine::GameObject> chatBubble;
  Engine::Ref<Engine::Text> chatText;

  bool showMineInfo = true;
  bool canClick = true;
  bool ForMe = false;

  void Configure(bool showMine, bool clickable, bool forMe);
  void SetPlayer(const std::shared_ptr<PlayerInfo>& player);
  const std::shared_ptr<PlayerInfo>& Player() const { return player_; }
  void ShowChatById(int id) override;

 private:
  std::shared_ptr<PlayerInfo> player_;
  Engine::TaskHandle bubble_;
};

}  // namespace Match
