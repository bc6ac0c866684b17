#pragma once
// The bar across the top of the full screens: the own player's card, the
// coin count with a short pulse when it changes, the feedback mark and the
// add-coins button.
#include <vector>

#include "core/services/ClientEvent.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Shell {

class PlayerIconItem;

class TopPanel : public OriUI::UIBehaviour {
 public:
  static constexpr float kPulseScale = 1.3f, kPulseStep = 0.1f;

  Engine::Ref<PlayerIconItem> player;  // the own player's card
  Engine::Ref<Engine::Text> coinCountText, bambooCountText;
  Engine::Ref<Engine::GameObject> coinNode, redPoint;
  Engine::Ref<Engine::Button> btnAddBeans;

  void Refresh(const ClientEvent& event, const ClientEvent::Args& args);
  void OnCoinChanged(const ClientEvent& event, const ClientEvent::Args& args);
  void SetFeedBackPoint(bool active);
  void OnAddBeansClick();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override { Unlisten(); }

 private:
  void ShowMe();
  void Pulse();
  void Unlisten();

  ClientEvent::ListenerId coinListener_ = 0, infoListener_ = 0;
  Engine::TaskHandle pulseBack_;
};

}  // namespace Shell
