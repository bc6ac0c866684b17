#pragma once
// The entry of offline play: three computer opponents of rising strength
// and a game for two people on one device.
#include <array>
#include <memory>
#include <string>

#include "core/services/PlayerInfo.h"
#include "ui/stack/UIBehaviour.h"

namespace Match {

class LocalSelectBoard : public OriUI::UIBehaviour {
 public:
  class AIPlayerInfo : public PlayerInfo {
   public:
    int AiDepth = 1;
  };

  std::array<std::shared_ptr<AIPlayerInfo>, 3> aiPlayers;

  // The main menu's entry to offline play.
  static void Show();

  // num: the opponent's index as the button's text, "0" to "2".
  void EnterLocal(const std::string& num);
  void EnterBattle();

  static void Register();

 protected:
  void Awake() override;
};

}  // namespace Match
