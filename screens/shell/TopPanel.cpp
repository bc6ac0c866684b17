/*
 * Keeps the player card, coin count and feedback mark of the top bar current. OnUIShow fills them
 * and registers two listeners; from then on coin changes reach OnCoinChanged and profile changes
 * reach Refresh. Both listeners capture this, so they have to be removed before the panel goes,
 * which Unlisten does on close and on destroy.
 */
#include "screens/shell/TopPanel.h"

#include <string>

#include "client/Client.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/LString.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/ScreenRoutes.h"
#include "ui/tween/TweenScale.h"

namespace Shell {
namespace {

PlayerModule* Player() { return Client::Ins() ? Client::Ins()->Player : nullptr; }

void OpenStore() { ScreenRoutes::Open("Store"); }

void AddCoins() {
  Client* client = Client::Ins();
  if (!client) return;
  // Without purchase support the button plays a video for coins, and the wait tip appears when
  // ShowVideoAD returns false.
  if (client->Config->SupportIAP) ConnectDialog::Show(OpenStore);
  else if (!client->Player->ShowVideoAD())
    CommonTip::Show(OriPlugin::Localization::LocalizedUtil::t(LString::AD_WAIT_TIP));
}

}  // namespace

void TopPanel::Awake() {
  if (btnAddBeans) btnAddBeans->onClick.AddListener([this] { OnAddBeansClick(); });
}

void TopPanel::Refresh(const ClientEvent&, const ClientEvent::Args&) { ShowMe(); }

void TopPanel::ShowMe() {
  PlayerModule* module = Player();
  if (player && module) player->SetData(module->Me());
}

void TopPanel::OnCoinChanged(const ClientEvent&, const ClientEvent::Args&) {
  PlayerModule* player = Player();
  if (!player || !coinCountText) return;
  const std::string coins = std::to_string(player->Coin());
  // Compared before SetText overwrites the old number. A hidden panel takes the new number without
  // a pulse.
  const bool differs = gameObject()->ActiveInHierarchy() && coinCountText->text() != coins;
  coinCountText->SetText(coins);
  if (differs) Pulse();
}

void TopPanel::Pulse() {
  Engine::GameObject* label = coinCountText->gameObject();
  // A second change soon after the first would otherwise be shrunk early by the first pulse's
  // pending step.
  pulseBack_.Cancel();
  OriUI::TweenScale::Begin(label, kPulseStep, {kPulseScale, kPulseScale, 1});
  // The label grows to 1.3 within 0.1 seconds, the way back starts at 0.2 and ends at about 0.3.
  pulseBack_ = Engine::Steps::WaitSeconds(this, 2 * kPulseStep, [label = Engine::Ref<Engine::GameObject>(label)] {
    if (label) OriUI::TweenScale::Begin(label.Get(), kPulseStep, Engine::Vector3::One());
  });
}

void TopPanel::SetFeedBackPoint(bool active) {
  if (redPoint) redPoint->SetActive(active);
}

void TopPanel::OnAddBeansClick() { ConnectDialog::Show(AddCoins); }

void TopPanel::OnUIShow(const OriUI::UIArgs&) {
  ShowMe();
  // Written directly and not through OnCoinChanged, so opening a screen does not pulse.
  if (PlayerModule* player = Player(); player && coinCountText) coinCountText->SetText(std::to_string(player->Coin()));
  // A second show without a close between would overwrite the ids and leave the earlier listeners
  // registered for good.
  Unlisten();
  coinListener_ = PlayerModule::EventCoinChanged.Register(
      [this](const ClientEvent& event, const ClientEvent::Args& args) { OnCoinChanged(event, args); });
  infoListener_ = PlayerModule::EventMineInfoChanged.Register(
      [this](const ClientEvent& event, const ClientEvent::Args& args) { Refresh(event, args); });
  SetFeedBackPoint(MainBoard::showFeedbackPoint);
}

void TopPanel::OnUIResume(bool) { SetFeedBackPoint(MainBoard::showFeedbackPoint); }

void TopPanel::OnUIClose() { Unlisten(); }

void TopPanel::OnDisable() {
  // A pulse cut short keeps the scale it reached.
  if (coinCountText)
    if (auto* tween = coinCountText->GetComponent<OriUI::TweenScale>()) tween->SetEnabled(false);
  pulseBack_.Cancel();
}

void TopPanel::Unlisten() {
  PlayerModule::EventCoinChanged.Remove(coinListener_);
  PlayerModule::EventMineInfoChanged.Remove(infoListener_);
  // Zero stands for not registered, so Unlisten can run repeatedly, as it does on close and then
  // on destroy.
  coinListener_ = infoListener_ = 0;
}

}  // namespace Shell
