#pragma once
// The main menu: the entries to every part of the game on one page under the
// top panel, the mark for waiting friend news, the free-coins entry with its
// countdown, the configuration's game tip and the two house-advert entries.
// Every other full screen covers it, and every return ends on it.
#include <cstdint>
#include <string>

#include "core/services/ClientEvent.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/stack/UIStack.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace OriUI {
class TweenRotation;
}

namespace Shell {

class MainBoard : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/TopPanel", "UI/MainBoard"};
  // The feedback mark waits this long between two asks of one menu.
  static constexpr int64_t kFeedbackSpacing = 1801;

  static inline OriUI::UIGroupPtr Group;
  static inline bool InMainBoard = false;
  static inline bool showFeedbackPoint = false;

  Engine::Ref<Engine::GameObject> newMsg, goGuide, goStoreAD;
  Engine::Ref<Engine::Text> Tip, txtADTime;
  Engine::Ref<OriUI::TweenRotation> tweenRotation;
  // The entries, each bound to its handler when the menu wakes.
  Engine::Ref<Engine::Button> btnOnline, btnFriend, btnFollow, btnBook, btnLocalGame, btnEndGame, btnSetting,
      btnStore, btnGuideMobile, btnStoreAD, btnAD;
  int64_t lastRequestTime = 0;
  bool isCheckAD = false;

  static void Show();
  static std::string FormatToMinSecond(int64_t seconds);

  void OnOnlineClick();
  void OnFriendClick();
  void OnFollowClick();
  void OnBookClick();
  void OnLocalGameClick();
  void OnEndGameClick();
  void OnSettingClick();
  void OnStoreClick();
  void OnGuideMobileClick();
  void ADClick();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIPause(bool cover) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindEntries();
  void CheckNewMsg();
  void CheckFeedbackRedPoint();
  void ADTime();
  void UpdateShow();
  void ShowGameTip();
  void SetRotation(bool run);
  void RotateIfVideoReady();

  std::vector<ClientEvent::ListenerId> msgListeners_;
  bool configListening_ = false;
  Engine::TaskHandle adTime_;
};

}  // namespace Shell
