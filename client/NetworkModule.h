#pragma once
// The one link to the game server: it logs the player in on every
// connection, applies the log-in reply, offers to resume an unfinished desk
// and is the single door of every other remote call, turning failures into
// tips. Connection, disconnection and a failed log-in are announced.
#include <functional>
#include <memory>
#include <string>

#include "client/BaseModule.h"
#include "core/services/ClientEvent.h"
#include "core/services/INetworkModule.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "framework/rpc/WsClient.h"

class Client;
class DeskInfo;
class GameInfo;

class NetworkModule : public BaseModule, public INetworkModule {
 public:
  using JObject = OriPlugin::Data::Json::JObject;
  using RPCResp = OriPlugin::RPC::RPCResp;

  static inline ClientEvent EvtConnect;
  static inline ClientEvent EvtDisconnect;
  static inline ClientEvent EvtLoginFail;

  // What the shell's screens do for the link; each may be left empty.
  struct Screens {
    std::function<void(bool shown)> Busy;    // the busy indicator
    std::function<void()> BackToLobbyOrMenu;  // the lobby's group when open, else the main menu's
    std::function<void()> BackToMenu;
    std::function<void(std::shared_ptr<GameInfo>, std::shared_ptr<DeskInfo>)> OpenGame;
  };
  static inline Screens screens;

  // The game server's address unless the configuration's "GameServerURL" names one.
  static const std::string& DefaultUrl();
  // An address given on the desktop's command line; it wins over the
  // configuration. Empty: none.
  static inline std::string ServerOption;

  explicit NetworkModule(Client& client) : client_(client) {}

  void Init(Action cb) override;
  void Ready() override;
  void Destroy() override;

  bool IsLogin() const override { return isLogin_; }
  void Req(const std::string& action, const JObject& param, bool block, OnDone onDone) override;
  void LoginGame(bool autoVisitor);
  void OnLogout();
  void ReportOnline() {}

  OriPlugin::RPC::WsClient* Ws() const { return ws_.Get(); }
  // The game server's HTTP entry: the link's address as http(s), path "http".
  std::string HttpEntry() const;

  const std::string& Token() const { return token_; }
  bool ReConnect() const { return reConnect_; }
  // PEM certificates that verify a wss server in place of the system's store.
  std::string TrustPem;

 private:
  std::string ServerUrl() const;
  void OnConnected();
  void OnClosed();
  void PreCheck(Action next);
  void SendLogin();
  void OnLogin(const RPCResp& resp);
  void ApplyLogin(const JObject& result);
  void AfterLogin(const JObject& result, bool wasReconnect);
  void OfferResume(bool wasReconnect);
  void Resume(std::function<void(std::shared_ptr<DeskInfo>)> open);
  static void ShowFailure(const RPCResp& resp);
  static void Busy(bool shown);

  Client& client_;
  Engine::Ref<OriPlugin::RPC::WsClient> ws_;
  bool isLogin_ = false;
  std::string token_;
  bool reConnect_ = false;
  bool isInLogin_ = false;
};
