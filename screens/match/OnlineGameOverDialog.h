#pragma once
// The end of every online game: the result, both players with their score
// change counted up, the coins won or lost, a rewarded video, and the way
// on by room: ready again, another desk, or back to the lobby.
#include <vector>

#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Match {

class GameOverItem;
class GameOverPlayerItem;

class OnlineGameOverDialog : public OriUI::UIBehaviour {
 public:
  Engine::Ref<Engine::GameObject> content, goCoin;
  Engine::Ref<GameOverItem> winObj, loseObj, drawObj;
  Engine::Ref<GameOverPlayerItem> leftPlayer, rightPlayer;
  Engine::Ref<Engine::Text> watchAddCoinLabel, coinAddLabel;
  Engine::Ref<Engine::Button> adBtn;

  std::vector<int> scoreChange;  // by side; always two entries
  int reward = 0;

  static void Show(std::vector<int> scoreChange, int reward, float delay);
  // A list shorter than the two sides reads the missing changes as 0.
  static std::vector<int> BySide(std::vector<int> scoreChange);

  void OnUIShowArgs(std::vector<int> scoreChange, int reward, float delay);
  void OnRestartClick();
  void OnCloseClick();
  void OnAdClick();
  void OnShareClick();
  void OnAdVideoFinish(const OriPlugin::Data::Json::JObject& result);

  static void Register();

 private:
  void Appear();

  int _startReward = 0, _finalReward = 0;
  Engine::TaskHandle appear_;
};

}  // namespace Match
