/*
 * Show and Hide work as a counted pair on one shared tip: the object is activated when the count
 * goes from 0 to 1 and deactivated when it returns to 0. Close leaves stopping the fade and
 * resetting the alpha to OnDisable.
 */
#include "screens/shell/WaitTip.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

namespace {
void SetAlpha(Engine::Component& on, float alpha) {
  if (auto* group = on.GetComponent<Engine::CanvasGroup>()) group->alpha = alpha;
}
}  // namespace

void WaitTip::Show() {
  WaitTip* tip = Ins();
  if (!tip && ModTip::Ins()) tip = ModTip::Ins()->Spawn("UI/WaitTip")->GetComponent<WaitTip>();
  if (tip && ++tip->shown_ == 1) tip->Open();
}

void WaitTip::Hide() {
  WaitTip* tip = Ins();
  // A surplus Hide is ignored, so the count never drops below zero.
  if (!tip || tip->shown_ == 0) return;
  if (--tip->shown_ == 0) tip->Close();
}

void WaitTip::Awake() {
  Singleton<WaitTip>::Awake();
  SetAlpha(*this, 0);
}

void WaitTip::Open() {
  gameObject()->SetActive(true);
  se.Play(gameObject(), {{kDelay, kFadeIn, 1, {}}});
}

void WaitTip::Close() { gameObject()->SetActive(false); }

void WaitTip::OnDisable() {
  se.Kill();
  SetAlpha(*this, 0);
}

}  // namespace Shell
