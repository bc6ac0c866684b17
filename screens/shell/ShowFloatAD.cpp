/*
 * Delays the advert by kDelay after enabling; pending_ holds that wait, so disabling within the
 * 0.1 s cancels it.
 */
#include "screens/shell/ShowFloatAD.h"

#include "client/Client.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Shell {

void ShowFloatAD::OnEnable() {
  pending_ = Engine::Steps::WaitSeconds(this, kDelay, [this] { ShowFloat(); });
}

void ShowFloatAD::ShowFloat() {
  pending_ = {};
  if (Client* client = Client::Ins()) client->Ads->ShowFloat(rectAD.Get(), Engine::Camera::Main(), "");
}

void ShowFloatAD::OnDisable() {
  pending_.Cancel();
  pending_ = {};
  // Runs on every disable, even when the delayed show never happened.
  if (Client* client = Client::Ins()) client->Ads->HideFloat();
}

}  // namespace Shell
