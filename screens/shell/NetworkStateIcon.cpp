/*
 * Polls the client's socket once a second while enabled and maps its connection and ping to one
 * icon index; a missing client, network or socket counts as no link.
 */
#include "screens/shell/NetworkStateIcon.h"

#include "client/Client.h"
#include "client/NetworkModule.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "framework/rpc/WsClient.h"

namespace Shell {

// The limits belong to the better icon: 500 gives 3, 501 and 1000 give 2, 1001 gives 1. A negative
// ping counts as no link even when connected.
int NetworkStateIcon::IconFor(bool connected, int32_t pingMs) {
  if (!connected || pingMs < 0) return 0;
  if (pingMs > 1000) return 1;
  if (pingMs > 500) return 2;
  return 3;
}

// An index outside the list hides every icon.
void NetworkStateIcon::Show(int icon) {
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i]) icons[i]->SetActive(static_cast<int>(i) == icon);
}

void NetworkStateIcon::OnEnable() {
  // Refreshed directly, as the repeating task first runs a second later and a stale icon would
  // show until then.
  Refresh();
  refresh_ = Engine::Steps::InvokeRepeating(this, 1, 1, [this] { Refresh(); });
}

void NetworkStateIcon::OnDisable() { refresh_.Cancel(); }

void NetworkStateIcon::Refresh() {
  const Client* client = Client::Ins();
  const OriPlugin::RPC::WsClient* ws = client && client->Network ? client->Network->Ws() : nullptr;
  Show(ws ? IconFor(ws->IsConnected(), ws->Ping()) : 0);
}

}  // namespace Shell
