/*
 * Ties the native advert to the enabled state, asking the player module both times whether adverts
 * were removed; without a client neither method does anything.
 */
#include "screens/shell/ShowNativeAD.h"

#include "client/Client.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Shell {

void ShowNativeAD::OnEnable() {
  Client* client = Client::Ins();
  if (!client) return;
  if (client->Player->RemovedAD()) gameObject()->SetActive(false);
  else client->Ads->ShowNative(rectAD.Get(), Engine::Camera::Main(), "");
}

void ShowNativeAD::OnDisable() {
  Client* client = Client::Ins();
  if (client && !client->Player->RemovedAD()) client->Ads->HideNative();
}

}  // namespace Shell
