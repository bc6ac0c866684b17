#pragma once
// One row of the leader boards: the crown of the first three, the rank of
// the others or the no-rank mark, the player, the win rate and the score of
// the board shown.
#include <any>
#include <vector>

#include "core/services/PlayerInfo.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Shell {

class PlayerIconItem;

// A ranked player: the full record of the row plus its rank.
class RankItemData : public FullPlayerInfo {
 public:
  explicit RankItemData(const OriPlugin::Data::Json::JObject& json);
  int index = 0;
};

class RankListItem : public SimpleCellView {
 public:
  // The crown's looks for ranks 1 to 3.
  std::vector<Engine::Color> spriteFrames;
  Engine::Ref<Engine::Image> crown;
  Engine::Ref<Engine::GameObject> notCrownNode, noRank;
  Engine::Ref<Engine::Text> rankNumLabel, rateLabel, scoreLabel;
  Engine::Ref<PlayerIconItem> player;
  Engine::Ref<Engine::Button> button;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& datum) override;
  void Fill(const RankItemData& data);
  // The row's button: the tap goes to the player card, which opens the profile.
  void OnClick();
};

}  // namespace Shell
