#pragma once
// A live desk in the lobby's watch list: how many watch it, the stones and
// minutes played and an icon per seated player. Tapping it enters the desk
// as a spectator and opens the spectator screen.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Shell {
class PlayerIconItem;
}  // namespace Shell

namespace Match {

class WatchListItem : public SimpleCellView {
 public:
  Engine::Ref<Engine::Text> watchLabel, turnLabel, timeLabel;
  std::vector<Engine::Ref<Shell::PlayerIconItem>> playerList;  // one per seat
  Engine::Ref<Engine::Button> button;

  int id = 0;
  int modeFilter = 0;  // the desk's room mode, as sent
  OriPlugin::Data::Json::JObject data = nullptr;

  // Whole minutes, rounded up.
  static int64_t Minutes(int64_t seconds);

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& item) override;
  void OnClick();

  // Still shown in a list: replies to a row that went away are dropped.
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  void Fill(const OriPlugin::Data::Json::JObject& item);
};

}  // namespace Match
