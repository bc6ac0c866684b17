/*
 * Runs the link as a state machine driven by Update: socket events wait in the action queue until
 * it drains them into the Handle methods. Outgoing calls pass from reqQueue_ through Send into
 * sendingReq_, and InvokeResp settles each awaited one, whether by a reply, a timeout or a lost
 * link, then lets the next go. Every socket has a serial number, by which late events and late
 * replies of an earlier connection are told apart from the current one.
 */
#include "framework/rpc/WsClient.h"

#include <chrono>
#include <exception>

#include "engine/GameObject.h"
#include "framework/json/JObject.h"
#include "framework/rpc/FrameLog.h"
#include "framework/rpc/Guarded.h"
#include "framework/rpc/WsUrl.h"
#include "framework/security/AESUtil.h"

namespace OriPlugin::RPC {

using Data::Json::JObject;
using Data::Json::JsonError;
using Data::Json::JToken;

namespace {

std::string ReplyLine(std::string_view arrow, const RPCResp& resp) {
  return "[WS] " + std::string(arrow) + " " + resp.Req->Action +
         " P:" + FrameLog::Param(resp.Req->Action, resp.Req->Param) + " -> E:" + resp.Error.value_or("") +
         " R:" + FrameLog::Value(resp.Ret);
}

void LogReply(std::string_view arrow, const RPCResp& resp) {
  std::string line = ReplyLine(arrow, resp);
  if (resp.Success()) {
    FrameLog::Info(line);
  } else {
    FrameLog::Error(line);
  }
}

void LogCall(std::string_view arrow, const RPCReq& req) {
  FrameLog::Info("[WS] " + std::string(arrow) + " " + req.Action + " P:" + FrameLog::Param(req.Action, req.Param));
}

RPCResp NetError(const RPCReqPtr& req, std::string_view error) {
  RPCResp resp(req, std::string(error));
  resp.IsNetErr = true;
  return resp;
}

}  // namespace

WsClient::WsClient(Clock clock) : clock_(std::move(clock)) {}

// The close handling that Close queues is not run from here, as only Update drains the queue, so
// calls still awaiting get no callback.
WsClient::~WsClient() {
  Close();
  *self_ = nullptr;
}

WsClient* WsClient::Create() {
  Engine::GameObject* object = Engine::GameObject::Create("WsClient");
  object->SetPersistent(true);
  return object->AddComponent<WsClient>();
}

WsClient::Clock WsClient::AppClock() {
  // Set once, on the first call of AppClock, so all clocks it returns count from the same moment.
  static const auto start = std::chrono::steady_clock::now();
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  };
}

// socketOpened_ is set by HandleOpen, so nothing is sent between the socket's opening on its own
// thread and the main thread's handling of it.
bool WsClient::IsConnected() const { return socket_ && socketOpened_ && socket_->IsOpen(); }

void WsClient::Connect() {
  // A socket that is still connecting counts too, so repeated calls do not start a second attempt.
  if (socket_) return;
  reconnectAt_.reset();
  std::optional<WsUrl> url = WsUrl::Parse(URL);
  if (!url) {
    FrameLog::Error("[WS] URL错误:" + URL);
    SetEnabled(false);
    return;
  }
  ++connTry_;
  SetEnabled(true);
  socket_ = std::make_unique<WsSocket>(std::move(*url), TrustPem);
  socketOpened_ = false;
  int serial = ++socketSerial_;
  // These run on the socket's thread: they touch nothing but the queue.
  socket_->Attach({[queue = actionQueue_, this, serial] { queue->Enqueue([this, serial] { HandleOpen(serial); }); },
                   [queue = actionQueue_, this, serial](std::string text) {
                     queue->Enqueue([this, serial, text = std::move(text)] { HandleMessage(serial, text); });
                   },
                   [queue = actionQueue_, this, serial](std::string reason) {
                     queue->Enqueue([this, serial, reason = std::move(reason)] { HandleClose(serial, reason); });
                   }});
  // Opened only after the callbacks are attached, so that no event comes before them.
  socket_->Open();
}

void WsClient::Close() {
  if (!socket_) return;
  socket_->Detach();
  socket_->Close();
  // The socket is kept until it reports Finished; DropFinishedSockets then frees it in a later
  // pass.
  closingSockets_.push_back(std::move(socket_));
  socketOpened_ = false;
  // The socket has been detached, so its close is queued by hand. Queuing it also keeps callbacks
  // and listeners from running inside the caller of Close.
  actionQueue_->Enqueue([this, serial = socketSerial_] { HandleClose(serial, ""); });
}

RPCReqPtr WsClient::NewReq(std::string action, JObject param, OnRPCResp cb) {
  auto req = RPCReq::Create(++nowReqID_, std::move(action), std::move(param));
  req->OnResp = std::move(cb);
  return req;
}

void WsClient::Req(std::string action, JObject param, OnRPCResp cb) {
  reqQueue_.push_back(NewReq(std::move(action), std::move(param), std::move(cb)));
  CheckToSend();
}

void WsClient::ReqNow(std::string action, JObject param, OnRPCResp cb) {
  // Skips the queue, so several calls can await replies at once; CheckToSend then holds the queue
  // until all of them are settled.
  Send(NewReq(std::move(action), std::move(param), std::move(cb)));
}

void WsClient::Push(std::string action, JObject param) { Req(std::move(action), std::move(param), nullptr); }

void WsClient::PushNow(std::string action, JObject param) { ReqNow(std::move(action), std::move(param), nullptr); }

// Sends queued pushes up to and including the first call that needs a reply. With push A, call B,
// push C and call D queued, A and B go out now, and C and D once B is settled.
void WsClient::CheckToSend() {
  if (!sendingReq_.empty()) return;
  while (!reqQueue_.empty()) {
    RPCReqPtr req = reqQueue_.front();
    // Taken off before Send, because an offline Send settles the call at once and comes back into
    // CheckToSend.
    reqQueue_.pop_front();
    Send(req);
    if (req->NeedResp()) break;
  }
}

void WsClient::Send(const RPCReqPtr& req) {
  if (req->NeedResp()) {
    req->StartTime = clock_();
    sendingReq_[req->ID] = req;
  }
  if (IsConnected()) {
    if (WriteLog && !req->NeedResp()) LogCall(">>", *req);
    SendJson(req->ToJson());
    return;
  }
  // Offline, a call fails through its callback at once, while a push is dropped without notice.
  // Either way a connection is started for later calls.
  InvokeResp(NetError(req, ERR_OFFLINE));
  Connect();
}

void WsClient::SendJson(const JObject& frame) {
  if (!IsConnected()) return;
  if (!CipherOn()) return socket_->Send(frame.ToString());
  // A key of the wrong size fails here; the frame is dropped, never sent plain.
  Guarded("[WS] frame cipher failed",
          [&] { socket_->Send(Security::AESUtil::Encrypt(frame.ToString(), EncryptKey, EncryptIV)); });
}

void WsClient::InvokeResp(const RPCResp& resp) {
  // Removed before the callback runs, so that a second reply finds nothing to settle and calls
  // made in the callback are not held up by this one. The reply holds its own pointer to the
  // request, which keeps it alive.
  sendingReq_.erase(resp.Req->ID);
  if (!resp.Req->NeedResp()) return;
  if (WriteLog) LogReply(">>", resp);
  // An exception from the callback ends here, so the queue still moves on below.
  Guarded("RPC回调发生异常", [&] { resp.Req->OnResp(resp); });
  CheckToSend();
}

// Takes a separate list because callbacks can add to and erase from sendingReq_, which would upset
// a loop over the map itself.
void WsClient::FailAwaiting(std::string_view error, const std::vector<RPCReqPtr>& calls) {
  for (const auto& req : calls) {
    // A callback of an earlier one may have settled it meanwhile.
    auto it = sendingReq_.find(req->ID);
    if (it != sendingReq_.end() && it->second == req) InvokeResp(NetError(req, error));
  }
}

void WsClient::Update() {
  if (!IsActiveAndEnabled()) return;
  DropFinishedSockets();
  if (reconnectAt_ && clock_() >= *reconnectAt_) {
    reconnectAt_.reset();
    Connect();
  }
  // Drained before the silence check, so that messages which waited through a long frame renew
  // lastRecv_ first.
  actionQueue_->Drain();
  if (!IsConnected()) return;
  int64_t now = clock_();
  // lastRecv_ is 0 until the connection's first message, so silence is measured only from then on:
  // with the last message at 5000, the link closes at 35000.
  if (lastRecv_ > 0 && now - lastRecv_ >= PING_TIMEOUT) {
    FrameLog::Error("[WS] 心跳超时，连接断开");
    Close();
    return;
  }
  if (AutoPing && now - lastPing_ >= PING_INTERVAL) {
    lastPing_ = now;
    JObject ping;
    ping.Set("T", "Ping");
    // Cut to 32 bits, as the clock is when the Pong returns, so the two can be subtracted: sent at
    // 5000 and back at 5040 gives a ping of 40.
    ping.Set("P", static_cast<int32_t>(now));
    SendJson(ping);
  }
  CheckTimeouts();
}

void WsClient::CheckTimeouts() {
  int64_t now = clock_();
  std::vector<RPCReqPtr> expired;
  for (const auto& [id, req] : sendingReq_)
    if (now - req->StartTime >= REQ_TIMEOUT) expired.push_back(req);
  FailAwaiting(ERR_TIMEOUT, expired);
}

void WsClient::OnDisable() {
  reconnectAt_.reset();
  connTry_ = 0;
  // Update does nothing while disabled, so the close handling queued here waits until the
  // component is enabled again.
  Close();
}

void WsClient::OnDestroy() { Close(); }

void WsClient::DropFinishedSockets() {
  std::erase_if(closingSockets_, [](const auto& socket) { return socket->Finished(); });
}

void WsClient::HandleOpen(int serial) {
  // A socket closed before its open was handled is gone already.
  if (!socket_ || serial != socketSerial_) return;
  if (WriteLog) FrameLog::Info("[WS] 已连接到服务器");
  connTry_ = 0;
  // Set before the event is raised, so that listeners can already send.
  socketOpened_ = true;
  OnConnected.Raise();
}

void WsClient::HandleClose(int serial, const std::string& reason) {
  // Close and the socket's own event can both report the same end. Serials only grow, so the first
  // report counts and later ones are ignored.
  if (serial <= lastClosedSerial_) return;
  lastClosedSerial_ = serial;
  // Close() then Connect() before this ran: the new socket is not ours to end.
  bool newerSocket = socket_ && serial != socketSerial_;
  if (WriteLog) {
    std::string line = lastRecv_ > 0 ? "[WS] 连接已断开" : "[WS] 连接失败";
    FrameLog::Info(reason.empty() ? line : line + "：" + reason);
  }
  lastPing_ = 0;
  lastRecv_ = 0;
  // True when the socket ended by itself; after Close it has already been moved away.
  if (!newerSocket && socket_) {
    closingSockets_.push_back(std::move(socket_));
    socketOpened_ = false;
  }
  std::vector<RPCReqPtr> awaiting;
  for (const auto& [id, req] : sendingReq_) awaiting.push_back(req);
  // Each failure also runs CheckToSend, so once the awaiting calls are settled the queued ones go
  // out offline and fail in turn.
  FailAwaiting(ERR_OFFLINE, awaiting);
  OnClosed.Raise();
  // A callback or listener above may have connected again, hence the second look at socket_. The
  // wait is 1000 ms while connTry_ is 1 to 29 and 30000 ms from the 30th attempt without an open.
  if (!newerSocket && !socket_ && Enabled() && AutoReconnect)
    reconnectAt_ = clock_() + (connTry_ < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

void WsClient::HandleMessage(int serial, const std::string& text) {
  // Noted before decoding, so even a malformed frame counts as a sign of life.
  lastRecv_ = clock_();
  try {
    std::string plain = CipherOn() ? Security::AESUtil::Decrypt(text, EncryptKey, EncryptIV) : text;
    JToken root = JToken::Parse(plain);
    if (!root || !root.IsObject()) throw JsonError("a frame must be a JSON object");
    // Type errors raised while reading the frame's members are caught below too, so a bad frame is
    // logged and the link stays up.
    HandleFrame(serial, root.AsObject());
  } catch (const std::exception& e) {
    FrameLog::Error("[WS] 收到数据格式异常：" + FrameLog::Received(text));
    FrameLog::Error(e.what());
  }
}

void WsClient::HandleFrame(int serial, const JObject& frame) {
  // A kind that matches no branch is ignored without a log line.
  std::string kind = frame["T"].AsString();
  if (kind == "Ping") {
    JObject pong;
    pong.Set("T", "Pong");
    pong.Set("P", frame["P"]);
    SendJson(pong);
  } else if (kind == "Pong") {
    // In 64 bits: a hostile "P" must not overflow.
    ping_ = static_cast<int32_t>(static_cast<int64_t>(static_cast<int32_t>(clock_())) - frame["P"].AsInt());
  } else if (kind == "Req" || kind == "Push") {
    ServeCall(serial, frame, kind == "Req");
  } else if (kind == "Resp") {
    HandleResp(frame);
  } else if (kind == "Kill") {
    HandleKill(frame);
  }
}

void WsClient::ServeCall(int serial, const JObject& frame, bool isReq) {
  RPCReqPtr req = RPCReq::FromFrame(frame);
  if (isReq) {
    // The reply goes back only on the connection that asked.
    req->OnResp = [self = std::weak_ptr<WsClient*>(self_), serial](const RPCResp& resp) {
      auto alive = self.lock();
      WsClient* client = alive ? *alive : nullptr;
      if (!client) return;
      if (client->WriteLog) LogReply("<<", resp);
      if (serial == client->socketSerial_) client->SendJson(resp.ToJson());
    };
  } else if (WriteLog) {
    LogCall("<<", *req);
  }
  OnRPCReq handler = Router.Get(req->Action);
  if (!handler) {
    // For a push there is no callback, so this does nothing and the unsupported call is dropped.
    req->Ret("RPC请求不支持", {});
    return;
  }
  // The handler must answer through req, now or later; nothing is sent on its behalf when it
  // returns or throws.
  Guarded("RPC处理发生异常", [&] { handler(req); });
}

void WsClient::HandleResp(const JObject& frame) {
  int32_t id = frame["ID"].AsInt();
  auto it = sendingReq_.find(id);
  // A reply that comes after its call has timed out ends up here, since the timeout removed the
  // entry.
  if (it == sendingReq_.end()) {
    FrameLog::Error("收到未知请求ID " + std::to_string(id) + " 的回复");
    return;
  }
  InvokeResp(RPCResp::FromFrame(it->second, frame));
}

void WsClient::HandleKill(const JObject& frame) {
  JToken r = frame["R"];
  std::optional<std::string> reason = r.IsString() ? std::optional(r.AsString()) : std::nullopt;
  if (WriteLog) FrameLog::Info("服务器要求断开连接：" + reason.value_or(""));
  // Raised while the link is still up. The close handling reads AutoReconnect afterwards, so a
  // listener can clear it to keep the link down.
  OnServerKill.Raise(reason);
  // Messages are handled inside the drain, so the close handling queued here still runs in the
  // same pass.
  Close();
}

}  // namespace OriPlugin::RPC
