#pragma once
// The log-in gate in front of every action that needs the game server: the
// action runs at once while logged in, else the gate asks for a log-in and
// runs it once the link is really logged in. A failed log-in closes the gate
// without it; a connection that did not log in leaves the gate waiting.
#include <functional>

#include "core/services/ClientEvent.h"
#include "ui/stack/UIBehaviour.h"

namespace Shell {

class ConnectDialog : public OriUI::UIBehaviour {
 public:
  using Action = std::function<void()>;

  static void Show(Action onConnect);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  // The event handlers: a connection, then a failed log-in.
  void Back();
  void Fail();

 protected:
  void OnDestroy() override { Unlisten(); }

 private:
  static bool LoggedIn();
  void Unlisten();
  void Close();

  Action onConnect;
  ClientEvent::ListenerId connected_ = 0, failed_ = 0;
};

}  // namespace Shell
