/*
 * Holds an action back until the player is logged in. Show runs it at once or opens the gate,
 * OnUIShow listens for the two network events and starts the log-in, and either Back runs the
 * action or Fail drops it. Both end in Close, which stops listening before it leaves the stack.
 */
#include "screens/shell/ConnectDialog.h"

#include <any>

#include "client/Client.h"
#include "client/NetworkModule.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "screens/shell/ModMenu.h"
#include "ui/stack/UIStack.h"

namespace Shell {

bool ConnectDialog::LoggedIn() {
  IClient* client = IClient::Ins();
  return client && client->Network().IsLogin();
}

void ConnectDialog::Show(Action onConnect) {
  if (LoggedIn()) {
    if (onConnect) onConnect();
    return;
  }
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBGBlock", "UI/ConnectDialog"}, {std::move(onConnect)});
}

void ConnectDialog::OnUIShow(const OriUI::UIArgs& args) {
  if (args.size() != 1) throw OriUI::UIStackError("the log-in gate takes its action");
  onConnect = std::any_cast<Action>(args[0]);
  // Replies after the gate has gone find no gate.
  Engine::Ref<ConnectDialog> self(this);
  // Both listeners are registered before LoginGame is called, so even an immediate answer finds
  // them.
  connected_ = NetworkModule::EvtConnect.Register([self](const ClientEvent&, const ClientEvent::Args&) {
    if (self) self->Back();
  });
  failed_ = NetworkModule::EvtLoginFail.Register([self](const ClientEvent&, const ClientEvent::Args&) {
    if (self) self->Fail();
  });
  if (Client* client = Client::Ins(); client && client->Network) client->Network->LoginGame(false);
}

void ConnectDialog::Back() {
  if (!LoggedIn()) return;  // a reconnection without a token is no log-in
  // Moved out before Close, which may destroy the gate and its fields; the action then runs with
  // the gate already closed.
  const Action run = std::move(onConnect);
  onConnect = nullptr;
  Close();
  if (run) run();
}

void ConnectDialog::Fail() {
  onConnect = nullptr;
  Close();
}

void ConnectDialog::OnUIClose() { Unlisten(); }

void ConnectDialog::Unlisten() {
  NetworkModule::EvtConnect.Remove(connected_);
  NetworkModule::EvtLoginFail.Remove(failed_);
  // Cleared because this can run several times for one gate: from Close, OnUIClose and OnDestroy.
  connected_ = failed_ = 0;
}

// The gate is the top group while it waits: nothing else opens on the main
// stack above it.
void ConnectDialog::Close() {
  Unlisten();
  ModMenu* menu = ModMenu::Ins();
  const OriUI::UIGroupPtr top = menu ? menu->TopGroup() : nullptr;
  if (!top) return;
  // Back is called only if the top group contains this gate, so another screen is never closed in
  // its place.
  for (const OriUI::UIItem& item : top->Items())
    if (item.Instance() == gameObject()) {
      menu->Back(true);
      return;
    }
}

}  // namespace Shell
