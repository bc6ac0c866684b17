#pragma once
// The player card of the game and spectator screens: the small card with
// the ready mark, the ready countdown, the offline mark, the clocks, the
// final countdown, the turn ring and the preset chat bubble with its clip.
// The own card sits at the bottom, the opponent's at the top.
#include <memory>
#include <string>

#include "core/screens/PlayerInfoItem.h"
#include "core/services/ClientEvent.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "screens/shell/PlayerIconItem.h"

class CChessPlayer;
class DeskPlayerInfo;

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Match {

class TurnTimer;

// The desk nodes of a card, from their own sub-template, so a card template
// stays small and both presets share them.
class PlayerDeskParts : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> timerNode, offlineNode, readyNode, readyTimerNode;
  Engine::Ref<Engine::Text> totalTimeRemain, stepTimeRemain, readyTimerText, finalCDText;
  Engine::Ref<TurnTimer> turnTimer;
};

class PlayerInfoItem : public Shell::PlayerIconItem, public ::PlayerInfoItem {
 public:
  static constexpr float kBubbleSeconds = 3;
  static constexpr float kBubbleFade = 0.3f;

  Engine::Ref<Engine::GameObject> content;  // hidden while no player sits here
  std::string deskParts;                    // the sub-template of the desk nodes, none on cards without them
  Engine::Ref<Engine::GameObject> timerNode, offlineNode, readyNode, readyTimerNode;
  Engine::Ref<Engine::Text> totalTimeRemain, stepTimeRemain, readyTimerText, finalCDText;
  Engine::Ref<TurnTimer> turnTimer;
  Engine::Ref<Engine::GameObject> chatMsgNode;  // a fading group holding chatText
  Engine::Ref<Engine::Text> chatText;

  bool ForMe = false;
  bool Robot = false;
  CChessPlayer* Player = nullptr;

  void Configure(bool showMine, bool clickable, bool forMe);
  void SetPlayer(const std::shared_ptr<::PlayerInfo>& player);
  void SetDeskPlayer(const std::shared_ptr<DeskPlayerInfo>& deskPlayer);
  bool Ready() const;
  void SetReady(bool ready);
  void SetReadyTimer(bool start);
  bool ReadyTimerRunning() const { return readyCountdown_.IsRunning(); }
  void SetOffline(bool offline);
  void ShowChatById(int id) override;
  // Binds the card to its side of the match that just started.
  void OnStart();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TakeDeskParts(const PlayerDeskParts& parts);
  void ResetMarks();
  void CountDown(int from);
  void StopBubble();
  void ShowTimers();

  Engine::TaskHandle readyCountdown_, bubble_;
  ClientEvent::ListenerId startListener_ = 0;
};

}  // namespace Match
