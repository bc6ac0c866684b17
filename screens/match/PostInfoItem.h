#pragma once
// One stored game in the record wall or a player's history: views, result,
// time and the two players. Tapping it fetches the whole record and opens
// the game screen on its replay.
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class PlayerInfo;
namespace Shell {
class PlayerIconItem;
}  // namespace Shell

namespace Match {

class PostInfoItem : public SimpleCellView {
 public:
  Engine::Ref<Engine::Text> viewText, resultText, timeText;
  std::vector<Engine::Ref<Shell::PlayerIconItem>> playerList;  // the two players
  Engine::Ref<Engine::Button> button;

  int id = 0;
  OriPlugin::Data::Json::JObject data = nullptr;
  std::optional<std::string> fen;
  std::optional<std::vector<int>> moveList;

  // The result line of a record and its colour.
  struct ResultLine {
    std::string text;
    Engine::Color color;
  };
  static ResultLine ResultOf(int result, int winner);

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& data) override;
  void OnClick();

  // Still shown in a list: replies to a row that went away are dropped.
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<PlayerInfo> Player(int index) const;
  void Replay(const OriPlugin::Data::Json::JObject& reply);
};

}  // namespace Match
