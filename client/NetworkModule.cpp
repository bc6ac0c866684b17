/*
 * Each opened socket runs OnConnected, then PreCheck, which may first fetch account data, then
 * SendLogin, whose reply OnLogin turns into session state and screen changes. The session lives in
 * isLogin_, which every close clears and Req checks, and in token_, which outlives a dropped link
 * so that the next connection resumes the same account. Init has to come before Ready, which only
 * connects the component made there.
 */
#include "client/NetworkModule.h"

#include <utility>

#include "client/Client.h"
#include "client/UpgradeOldVersion.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/screens/Black.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "core/screens/GameBoard.h"
#include "core/screens/WatchBoard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/FrameLog.h"
#include "framework/rpc/RPCReq.h"

#ifndef GOMOKU_GAME_SERVER_URL
// A build may define its own address; it needs the closing slash, because HttpEntry appends "http"
// directly.
#define GOMOKU_GAME_SERVER_URL "ws://game.gomoku.invalid:10010/"
#endif

using OriPlugin::Data::Json::JToken;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::FrameLog;
using OriPlugin::RPC::RPCReq;
using OriPlugin::RPC::WsClient;

namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

// An exception while the desk is built is logged and becomes null, which Resume takes as nothing
// to open.
std::shared_ptr<DeskInfo> DeskOf(const JToken& result) {
  try {
    return std::make_shared<DeskInfo>(result.AsObject());
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Desk.Resume: ") + e.what());
    return nullptr;
  }
}

bool OnlineGameOpen() {
  GameBoard* board = GameBoard::Ins();
  return board && board->deskInfo();
}

}  // namespace

const std::string& NetworkModule::DefaultUrl() {
  static const std::string url = GOMOKU_GAME_SERVER_URL;
  return url;
}

std::string NetworkModule::ServerUrl() const {
  if (!ServerOption.empty()) return ServerOption;
  return client_.Config->Item("GameServerURL").OptString(DefaultUrl());
}

void NetworkModule::Init(Action cb) {
  ws_ = client_.gameObject()->AddComponent<WsClient>();
  WsClient& ws = *ws_;
  ws.URL = ServerUrl();
  ws.TrustPem = TrustPem;
  ws.AutoReconnect = true;
  ws.AutoPing = true;
  ws.WriteLog = client_.Config->Log;
  ws.OnConnected.Add([this] { OnConnected(); });
  ws.OnClosed.Add([this] { OnClosed(); });
  if (cb) cb();
}

void NetworkModule::Ready() {
  if (WsClient* ws = ws_.Get()) ws->Connect();
}

void NetworkModule::Destroy() {
  if (WsClient* ws = ws_.Get()) {
    ws->Close();
    Engine::Object::Destroy(ws);
  }
  ws_ = nullptr;
}

std::string NetworkModule::HttpEntry() const {
  std::string url = ws_ ? ws_->URL : ServerUrl();
  // "ws:" becomes "http:" and "wss:" "https:"; the rest stays.
  if (url.rfind("ws", 0) == 0) url.replace(0, 2, "http");
  return url + "http";
}

void NetworkModule::Busy(bool shown) {
  if (screens.Busy) screens.Busy(shown);
}

// Until the log-in is complete nothing is sent: the caller gets a locally made failure,
// synchronously and without a tip, worded by whether the link is up.
void NetworkModule::Req(const std::string& action, const JObject& param, bool block, OnDone onDone) {
  if (block) Busy(true);
  if (!isLogin_) {
    const bool linked = ws_ && ws_->IsConnected();
    const RPCResp resp(RPCReq::Create(-1, action, param),
                       LocalizedUtil::t(linked ? "MOD_NETWORK_START_3" : "MOD_NETWORK_START_4"));
    if (block) Busy(false);
    if (onDone) onDone(resp);
    return;
  }
  ws_->Req(action, param, [block, onDone = std::move(onDone)](const RPCResp& resp) {
    // Hidden before onDone runs, so that a callback starting another blocking request keeps its
    // own indicator.
    if (block) Busy(false);
    if (!resp.Success()) ShowFailure(resp);
    if (onDone) onDone(resp);
  });
}

// The server's own text is shown as it came; network errors other than offline and timeout pass
// without a tip.
void NetworkModule::ShowFailure(const RPCResp& resp) {
  if (!resp.IsNetErr) {
    CommonTip::Show(*resp.Error);
  } else if (*resp.Error == WsClient::ERR_OFFLINE) {
    CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_START_4"));
  } else if (*resp.Error == WsClient::ERR_TIMEOUT) {
    CommonTip::Show(LocalizedUtil::t("request_timeout"));
  }
}

void NetworkModule::OnConnected() {
  PreCheck([this] { SendLogin(); });
}

// A null answer still runs next, and SendLogin then falls back to User.Online. While another Login
// call is pending, next runs at once rather than starting a second one.
void NetworkModule::PreCheck(Action next) {
  if (!token_.empty() || LoginModule::LoginData || isInLogin_ || !client_.Config->CanAutoLogin) {
    next();
    return;
  }
  isInLogin_ = true;
  client_.Login->Login(false, [this, next = std::move(next)](const JObject& data) {
    isInLogin_ = false;
    LoginModule::LoginData = data;
    next();
  });
}

// Picks the call by what is held: a token gives User.Reconnect, else account data gives
// User.Login, else User.Online goes out with the device id but no account.
void NetworkModule::SendLogin() {
  NativeModule& native = *client_.Native;
  JObject param;
  param.Add("pkgType", native.GetPkgType());
  std::string action;
  if (!token_.empty()) {
    action = "User.Reconnect";
    param.Add("id", client_.Player->Me()->id);
    param.Add("token", token_);
  } else {
    param.Add("udid", native.GetDeviceID());
    action = LoginModule::LoginData ? "User.Login" : "User.Online";
    if (LoginModule::LoginData) param.Add("data", LoginModule::LoginData);
  }
  if (action != "User.Online")
    param.Add("lang", std::string(OriPlugin::Localization::LanguageName(Localization::Language())));
  param.Add("tv", client_.Config->TVMode());
  // Sent on the socket itself, since Req refuses everything while isLogin_ is false.
  ws_->ReqNow(action, param, [this](const RPCResp& resp) { OnLogin(resp); });
}

void NetworkModule::LoginGame(bool autoVisitor) {
  if (isInLogin_ || isLogin_ || !ws_) return;
  // With a token no account data is needed: connecting is enough, as SendLogin will use the token.
  if (!token_.empty() && !(ws_ && ws_->IsConnected())) {
    ws_->Connect();
    return;
  }
  isInLogin_ = true;
  client_.Login->Login(autoVisitor, [this](const JObject& data) {
    isInLogin_ = false;
    if (!data) {
      CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_LOGIN_4"));
      EvtLoginFail.Trigger();
      return;
    }
    if (isLogin_) return;
    // Stored before the link is tested: if it is down, Connect leads back to SendLogin, which
    // picks the data up.
    LoginModule::LoginData = data;
    if (!ws_) return;
    if (ws_->IsConnected()) SendLogin();
    else ws_->Connect();
  });
}

void NetworkModule::OnLogin(const RPCResp& resp) {
  if (!resp.Success()) {
    if (resp.IsNetErr) return;  // the link's own reconnection tries again
    // Refused credentials are dropped, so the next connection starts from PreCheck afresh; a
    // network error above keeps them for the retry.
    LoginModule::LoginData = nullptr;
    token_.clear();
    CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_LOGIN_4") + ": " + *resp.Error);
    return;
  }
  LoginModule::LoginData = nullptr;
  // Must be read before the flag is set below, or a first log-in would pass for a reconnection.
  const bool wasReconnect = reConnect_;
  const JObject result = resp.Ret.GetObject() ? resp.Ret.GetObject() : JObject();
  if (result["token"].IsString()) {
    // Only a full log-in counts: an "User.Online" reply leaves the next
    // log-in its first-time pay-result fetch and resume question.
    reConnect_ = true;
    ApplyLogin(result);
  } else {
    isLogin_ = false;
  }
  Engine::Log::Info("已登录到服务器");
  // Raised after a reply without a token too, so listeners that need an account must check
  // IsLogin.
  EvtConnect.Trigger();
  AfterLogin(result, wasReconnect);
}

void NetworkModule::ApplyLogin(const JObject& result) {
  // Set first because the player module's ApplyLogin sends requests that test IsLogin or go
  // through Req.
  isLogin_ = true;
  token_ = result["token"].AsString();
  Engine::Log::Info("登录结果 " + FrameLog::Value(result));
  client_.Player->ApplyLogin(result);
  UpgradeOldVersion::MergeAccount(nullptr);
}

void NetworkModule::AfterLogin(const JObject& result, bool wasReconnect) {
  if (!wasReconnect && isLogin_) client_.Player->GetPayResult(HttpEntry(), nullptr);
  if (WatchBoard::Ins()) Call(screens.BackToLobbyOrMenu);
  // The desk entry only signals an unfinished game; its state is fetched by Resume. Without it, an
  // online board on screen has no desk to return to and is left.
  if (result["desk"].IsValid()) {
    OfferResume(wasReconnect);
  } else if (OnlineGameOpen()) {
    Call(screens.BackToLobbyOrMenu);
  }
}

// A first log-in asks the player; after a reconnection an open board is refreshed without a
// question, and with no board nothing happens.
void NetworkModule::OfferResume(bool wasReconnect) {
  if (!wasReconnect) {
    CommonDialog::Confirm(
        LocalizedUtil::t("MOD_NETWORK_LOGIN_1"), LocalizedUtil::t("MOD_NETWORK_LOGIN_2"), {},
        [this] {
          Resume([this](std::shared_ptr<DeskInfo> desk) {
            client_.Friend->InviteBattleRooms.clear();
            client_.Friend->InviteBattleRooms[desk->id] = true;
            Black::FadeOutIn(1.0f, [desk] {
              Call(screens.BackToMenu);
              if (screens.OpenGame) screens.OpenGame(GameInfo::OnlinePvp(desk->mode), desk);
            }, nullptr);
          });
        },
        [this] {
          // Goes around Req, so a failure shows no tip; the message below does not wait for the
          // reply.
          if (ws_) ws_->Req("Desk.Leave", JObject(), [](const RPCResp&) {});
          CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_LOGIN_3"));
        });
    return;
  }
  if (!GameBoard::Ins()) return;
  Resume([](std::shared_ptr<DeskInfo> desk) {
    Black::FadeOutIn(0.6f, [desk] {
      if (GameBoard* board = GameBoard::Ins()) board->RefreshOnline(desk);
    }, nullptr);
  });
}

// open gets a desk that is never null; a failed request or unreadable reply ends here without
// calling it.
void NetworkModule::Resume(std::function<void(std::shared_ptr<DeskInfo>)> open) {
  Req("Desk.Resume", nullptr, true, [open = std::move(open)](const RPCResp& resp) {
    if (!resp.Success()) return;
    if (auto desk = DeskOf(resp.Ret)) open(desk);
  });
}

void NetworkModule::OnClosed() {
  isLogin_ = false;
  EvtDisconnect.Trigger();
}

void NetworkModule::OnLogout() {
  // Cleared before closing, so that no later connection sends User.Reconnect for the account being
  // left.
  token_.clear();
  if (ws_) ws_->Close();
  Call(screens.BackToMenu);
}
