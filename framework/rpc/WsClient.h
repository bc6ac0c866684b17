#pragma once
// The one link between the client and the game server. It numbers the
// client's calls, sends them one at a time, matches replies, fails calls that
// time out or lose the link, pings, closes a silent link, reconnects and
// serves the server's calls through its Router.
//
// A component of the persistent client object. All of it runs on the main
// thread in the per-frame pass (Update, public so that a test can drive it
// by hand). The socket raises its events on a thread of its own; they only
// reach this object through the action queue that Update drains.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "framework/json/JToken.h"
#include "framework/rpc/ActionQueue.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCResp.h"
#include "framework/rpc/RPCRouter.h"
#include "framework/rpc/WsEvent.h"
#include "framework/rpc/WsSocket.h"

namespace OriPlugin::RPC {

class WsClient : public Engine::Component {
 public:
  // Milliseconds since the application started.
  using Clock = std::function<int64_t()>;

  static constexpr int64_t PING_INTERVAL = 1000;
  static constexpr int64_t PING_TIMEOUT = 30000;
  static constexpr int64_t REQ_TIMEOUT = 30000;
  static constexpr int64_t RECON_INTERVAL = 1000;
  static constexpr int32_t RECON_TRY = 30;
  static constexpr int64_t RECON_INTERVAL2 = 30000;
  static constexpr std::string_view ERR_OFFLINE = "与服务器的连接已断开";
  static constexpr std::string_view ERR_TIMEOUT = "请求超时";

  // The application's clock unless a test hands in its own.
  explicit WsClient(Clock clock = AppClock());
  ~WsClient() override;
  WsClient(const WsClient&) = delete;
  WsClient& operator=(const WsClient&) = delete;

  // Settings, set before Connect. URL is "ws://" or "wss://" (TLS with the
  // peer's chain and host name verified).
  std::string URL;
  // Frame cipher, on when both are set: frame texts travel as the Base64 text
  // of their AES-CBC cipher under these two texts.
  std::string EncryptKey;
  std::string EncryptIV;
  bool AutoReconnect = false;
  bool AutoPing = false;
  bool WriteLog = false;
  // PEM certificates that verify a wss server in place of the system's store.
  std::string TrustPem;

  RPCRouter Router;
  WsEvent<> OnConnected{"OnConnected"};
  WsEvent<> OnClosed{"OnClosed"};
  WsEvent<std::optional<std::string>> OnServerKill{"OnServerKill"};

  // Milliseconds from the last Ping to its Pong; 0 until the first Pong.
  int32_t Ping() const { return ping_; }
  bool IsConnected() const;

  void Connect();
  // The close handling follows in the next per-frame pass.
  void Close();
  void Req(std::string action, Data::Json::JObject param, OnRPCResp cb);
  void ReqNow(std::string action, Data::Json::JObject param, OnRPCResp cb);
  void Push(std::string action, Data::Json::JObject param);
  void PushNow(std::string action, Data::Json::JObject param);

  // The per-frame pass; nothing while disabled.
  void Update() override;

  // Connect attempts since the last open (or since the link was disabled).
  int32_t ConnTry() const { return connTry_; }

  static Clock AppClock();
  // A new persistent object "WsClient" carrying a client.
  static WsClient* Create();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RPCReqPtr NewReq(std::string action, Data::Json::JObject param, OnRPCResp cb);
  void CheckToSend();
  void Send(const RPCReqPtr& req);
  void SendJson(const Data::Json::JObject& frame);
  bool CipherOn() const { return !EncryptKey.empty() && !EncryptIV.empty(); }
  void InvokeResp(const RPCResp& resp);
  void FailAwaiting(std::string_view error, const std::vector<RPCReqPtr>& calls);
  void CheckTimeouts();

  void HandleOpen(int serial);
  void HandleMessage(int serial, const std::string& text);
  void HandleClose(int serial, const std::string& reason);
  void HandleFrame(int serial, const Data::Json::JObject& frame);
  void ServeCall(int serial, const Data::Json::JObject& frame, bool isReq);
  void HandleResp(const Data::Json::JObject& frame);
  void HandleKill(const Data::Json::JObject& frame);
  void DropFinishedSockets();

  Clock clock_;
  std::shared_ptr<ActionQueue> actionQueue_ = std::make_shared<ActionQueue>();
  std::deque<RPCReqPtr> reqQueue_;
  std::map<int32_t, RPCReqPtr> sendingReq_;
  std::unique_ptr<WsSocket> socket_;
  int socketSerial_ = 0;       // of the current socket; each socket gets the next
  bool socketOpened_ = false;  // its open handling has run
  int lastClosedSerial_ = 0;   // one close handling per socket
  std::vector<std::unique_ptr<WsSocket>> closingSockets_;
  int32_t nowReqID_ = 0;
  int32_t connTry_ = 0;
  int64_t lastPing_ = 0;
  int64_t lastRecv_ = 0;
  int32_t ping_ = 0;
  std::optional<int64_t> reconnectAt_;
  // Replies to server calls may be sent after this object is gone.
  std::shared_ptr<WsClient*> self_ = std::make_shared<WsClient*>(this);
};

}  // namespace OriPlugin::RPC
