#pragma once
// The one match screen for every mode: it sets the match up by mode, starts
// it, listens to its start and end, settles the local rewards, opens the
// local result dialog and carries the in-match buttons. While it is open it
// serves the game core's match-screen seat.
#include <functional>
#include <memory>
#include <vector>

#include "core/screens/GameBoard.h"
#include "core/services/ClientEvent.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "screens/match/GameEventState.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/stack/UIStack.h"

class CChess;
class DeskInfo;
class GameInfo;

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Match {

class OnlineDesk;
class PlayerInfoItem;

class GameBoard : public OriUI::SingleUiBehaviour<GameBoard> {
 public:
  static constexpr float kRestartFade = 0.6f;
  static constexpr float kNextLevelFade = 0.5f;
  static constexpr float kSlowResult = 1, kQuickResult = 0.5f;

  static inline std::shared_ptr<OriUI::UIGroup> Group;
  // Back to the endgame chapter list after a chapter's last level; served by
  // the chapter screen. Without it the match screen closes.
  static inline std::function<void()> BackToChapters;

  Engine::Ref<Engine::GameObject> boardArea;  // the board template is placed here
  Engine::Ref<PlayerInfoItem> playerInfoItemBottom, playerInfoItemTop;
  Engine::Ref<Engine::GameObject> onlinePanel;
  Engine::Ref<Engine::GameObject> menuBox;
  Engine::Ref<Engine::Text> watchNumLabel;
  Engine::Ref<Engine::Text> levelNameText, levelNameText_en;
  Engine::Ref<Engine::GameObject> nextLevel;
  Engine::Ref<Engine::Button> hitBtn;
  Engine::Ref<Engine::GameObject> collectNode, unCollectNode;
  std::vector<Engine::Ref<Engine::GameObject>> goPieces;  // 0 and 3 black, 1 and 2 white
  bool isPad = false;

  std::shared_ptr<GameInfo> gameInfo;
  std::shared_ptr<DeskInfo> deskInfo;
  std::unique_ptr<GameEventState> eventState;
  bool isShowDialog = false;

  OnlineDesk* online() const { return online_.get(); }

  GameBoard();
  ~GameBoard() override;

  static void Show(std::shared_ptr<GameInfo> gameInfo, std::shared_ptr<DeskInfo> deskInfo);

  CChess* chess() const;
  PlayerInfoItem* GetPlayerItemBySide(int side) const;
  // The level-name labels; the English one may be absent.
  void SetLevelName(const std::string& name);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIShowArgs(std::shared_ptr<GameInfo> gameInfo, std::shared_ptr<DeskInfo> deskInfo);
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;

  void OnMenuClick();
  void OnResetClick();
  void OnGiveUpClick();
  void OnDrawClick();
  void OnHintClick();
  void OnChatBtnClick();
  void OnShareClick();
  void OnEndGameWxShareClick();
  void OnCollectClick();
  void OnUnCollectClick();
  void OnRecordShareClick();
  void OnNextLevelClick();
  void OnBackClick();

  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class Seat : public ::GameBoard {
   public:
    explicit Seat(Match::GameBoard& screen);
    std::shared_ptr<DeskInfo> deskInfo() const override { return screen_.deskInfo; }
    ::PlayerInfoItem* playerInfoItemTop() override;
    void RefreshOnline(const std::shared_ptr<DeskInfo>& desk) override;

   private:
    Match::GameBoard& screen_;
  };

  void ChooseHooks();
  void ShowStartAds();
  void onGameStart();
  void onGameEnd(const ClientEvent::Args& args);
  void ShowOnlineResult(const ClientEvent::Args& args, int reward);
  int SettleReward(bool won);
  void RefreshCollect();
  void ToggleMenu();
  void PaidHint(int mv);
  void AskLeave();
  void SendRecordCall(const char* action, std::function<void()> onSuccess);
  static void GoToNextLevel(GameEventState* hooks);

  std::unique_ptr<Seat> seat_;
  std::unique_ptr<OnlineDesk> online_;  // while an online desk is shown
  Engine::Ref<CChess> chess_;
  ClientEvent::ListenerId startListener_ = 0, endListener_ = 0;
  Engine::TaskHandle menuTask_;
  friend class LocalGameOverDialog;
};

}  // namespace Match
