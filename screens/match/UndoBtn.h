#pragma once
// The undo button of the match screen: its state and badge follow each
// mode's rules, and a click takes back, asks the server or pays for the
// undo. It keeps no game state; the match controller counts the undos.
#include <utility>
#include <vector>

#include "core/services/ClientEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"

class CChess;
class CChessPlayer;

namespace Engine {
class Button;
}

namespace Shell {
class RedPoint;
}

namespace Match {

class UndoBtn : public Engine::Component {
 public:
  static constexpr int UndoLimit = 3;  // per player and game

  bool forMe = true;  // false: the button asks for the opponent
  Engine::Ref<Shell::RedPoint> redPoint;  // the undos left

  void onClick();
  void refresh(const ClientEvent& event, const ClientEvent::Args& args);
  void onEnter(const ClientEvent& event, const ClientEvent::Args& args);
  void onGameEnd(const ClientEvent& event, const ClientEvent::Args& args);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  CChessPlayer* Target() const;
  Engine::Button* Btn() const;
  void SetEnabled(bool enabled) const;
  void ShowLeft(const CChessPlayer& target) const;
  void HideBadge() const;
  void AskOnline(int side);
  void AskLocal(int side);
  void Listen(ClientEvent& event, void (UndoBtn::*listener)(const ClientEvent&, const ClientEvent::Args&));

  std::vector<std::pair<ClientEvent*, ClientEvent::ListenerId>> listeners_;
};

}  // namespace Match
