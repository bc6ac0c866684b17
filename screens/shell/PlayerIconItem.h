#pragma once
// The small player card used across the program: avatar, name, rank name or
// status; a tap opens the player's profile.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

class FullPlayerInfo;
class PlayerInfo;

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Shell {

class PlayerIconItem : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::Text> nickname;
  Engine::Ref<Engine::Text> rankName;     // optional
  Engine::Ref<Engine::Text> statusLabel;  // optional
  Engine::Ref<Engine::Image> avatar;
  bool canClick = true;
  bool showMineInfo = false;
  bool IsLeave = false;  // the opponent left during play; emptied when the screen is uncovered

  // The player shown.
  const std::shared_ptr<::PlayerInfo>& Info() const { return player_; }

  void SetDataBasic(const std::shared_ptr<::PlayerInfo>& player);
  void SetData(const std::shared_ptr<::PlayerInfo>& player);
  void SetDataShowStatus(const std::shared_ptr<FullPlayerInfo>& player);

  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  std::shared_ptr<::PlayerInfo> player_;
};

}  // namespace Shell
