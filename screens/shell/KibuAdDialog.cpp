/*
 * Shows the current house advert and reports its reward through the callback given to Show.
 * OnUIShow blanks the pictures, takes the advert from the ads module, starts loading its textures
 * and hides the close button until a timer ends. GetReward passes the result on and closes the
 * dialog on a grant; OnUIClose stops the timer and tells the module that the advert is closed.
 */
#include "screens/shell/KibuAdDialog.h"

#include <utility>

#include "client/Client.h"
#include "client/KibuAdInfo.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {
AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }
}  // namespace

void KibuAdDialog::Show(OnReward onReward) {
  AdsModule* ads = Ads();
  ModMenu* menu = ModMenu::Ins();
  // When nothing can be shown, onReward is dropped without a call.
  if (!ads || !ads->KibuAdInfo() || !menu) return;
  menu->Overlay({"UI/AlphaBGBlock", "UI/KibuAdDialog"}, {std::move(onReward)});
}

void KibuAdDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  onReward = args.empty() ? OnReward() : std::any_cast<OnReward>(args[0]);
  OnClick(btnReward.Get(), [this] { GetReward(); });
  OnClick(btnBack.Get(), [this] { OnCloseClick(); });
  for (Engine::RawImage* image : {img.Get(), QRCode.Get()})
    if (image) image->SetEnabled(false);
  info = Ads() ? Ads()->KibuAdInfo() : nullptr;
  // Without an advert the close button is not hidden, and no timer is needed to bring it back.
  if (!info) return;
  if (goInstall) goInstall->SetActive(info->ADType == KibuAdType::Install);
  if (goView) goView->SetActive(info->ADType == KibuAdType::View);
  info->LoadADTextureAysnc([self = Engine::Ref<KibuAdDialog>(this)] {
    if (self) self->ShowPictures();
  });
  if (btnBack) btnBack->gameObject()->SetActive(false);
  // A timer left from an earlier showing would bring the button back before this one's 3 seconds
  // are up.
  backStep_.Cancel();
  backStep_ = Engine::Steps::WaitSeconds(this, kBackDelay, [this] { ShowBackBtn(); });
}

// A picture that could not be had leaves its place empty, not white.
void KibuAdDialog::ShowPictures() {
  for (auto [image, texture] : {std::pair{img.Get(), info->ADTexture}, std::pair{QRCode.Get(), info->QRCodeTexture}}) {
    if (!image) continue;
    image->SetTexture(texture);
    image->SetEnabled(texture != nullptr);
  }
}

void KibuAdDialog::ShowBackBtn() {
  if (btnBack) btnBack->gameObject()->SetActive(true);
}

void KibuAdDialog::GetReward() {
  if (!info) return;
  if (info->IsRewarded) {
    CommonTip::Show("奖励已经领取过啦");
    return;
  }
  // The opener books the coins even when the dialog has gone meanwhile.
  info->GetReward([self = Engine::Ref<KibuAdDialog>(this), reward = onReward](bool granted) {
    // A refusal leaves the dialog open but still reaches the callback.
    if (granted && self)
      if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
    if (reward) reward(granted);
  });
}

void KibuAdDialog::OnCloseClick() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

void KibuAdDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  backStep_.Cancel();
  if (AdsModule* ads = Ads()) ads->CloseKibuAd();
}

}  // namespace Shell
