#pragma once
// The end of every offline match: who won, the reward counted up, a
// rewarded video for more coins, and the way on: replay, the next endgame
// level, or back to the finished board.
#include "core/GameMode.h"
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

class GameEventState;
class GameOverItem;

class LocalGameOverDialog : public OriUI::UIBehaviour {
 public:
  static constexpr float kAppearDelay = 0.8f;
  static constexpr float kCountSeconds = 0.5f;
  static constexpr float kFadeToNext = 0.5f;

  Engine::Ref<Engine::GameObject> content;
  Engine::Ref<GameOverItem> localWinNode, localLoseNode, redWinNode, blackWinNode, drawNode;
  Engine::Ref<Engine::Text> coinAddLabel;
  Engine::Ref<Engine::GameObject> shareBtn, restartBtn, nextBtn, backBtn;
  Engine::Ref<Engine::Button> adBtn;

  int reward = 0;
  GameMode gameMode = GameMode::LocalAi;

  static void Show(int reward, GameMode gameMode);
  void OnUIShowArgs(int reward, GameMode gameMode);

  bool IsNextbtnShow() const;
  bool IsBackBtnShow() const;

  void OnRestart();
  void OnNextClick();
  void OnBackClick();
  void OnCloseClick();
  void OnAdClick();
  void OnShareClick() {}
  void OnLocalVideoPlayFinish(const OriPlugin::Data::Json::JObject& answer);

  static void Register();

 protected:
  void Update() override;

 private:
  void Appear();
  void ShowResultNodes();
  void PlayResult();
  bool Won() const;
  bool SolvedLevel(bool fromShare) const;
  static GameEventState* Hooks();

  int _startReward = 0;
  int _finalReward = 0;
  float _timer = 0;
  bool counting_ = false;
  Engine::TaskHandle appear_;
};

}  // namespace Match
