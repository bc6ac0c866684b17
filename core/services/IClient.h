#pragma once
// What the game core uses of the persistent client object: its configuration
// and the modules it owns. The client object implements this; tests use the
// recording fakes of tests/support.

class IClientConfig;
class INetworkModule;
class IPlayerModule;
class IAnalytcsModule;
class ClientEventMap;

class IClient {
 public:
  // The running client; none before start-up and after it is destroyed.
  static IClient* Ins();

  IClient(const IClient&) = delete;
  IClient& operator=(const IClient&) = delete;
  virtual ~IClient();

  virtual IClientConfig& Config() = 0;
  virtual INetworkModule& Network() = 0;
  virtual IPlayerModule& Player() = 0;
  virtual IAnalytcsModule& Analytics() = 0;
  // The listeners of the application events (the client's event module).
  virtual ClientEventMap& Events() = 0;

 protected:
  // Publishes the new client as Ins; a destroyed client clears Ins only while
  // it is still the published one.
  IClient();
};
