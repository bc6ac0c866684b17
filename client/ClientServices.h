#pragma once
// The game core's view of the running client: its configuration, the
// modules the core calls and the event listeners.
#include "core/services/IClient.h"

class Client;

class ClientServices : public IClient {
 public:
  explicit ClientServices(Client& client) : client_(client) {}

  IClientConfig& Config() override;
  INetworkModule& Network() override;
  IPlayerModule& Player() override;
  IAnalytcsModule& Analytics() override;
  ClientEventMap& Events() override;

 private:
  Client& client_;
};
