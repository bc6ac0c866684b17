/*
 * Fills the build values from the deciphered resource and keeps the feature switches in step with
 * three JSON layers. Load parses the text and hands it to Set, which also subscribes to the
 * game-centre service's configuration. Every later update goes through UpdateLayer, which merges,
 * recomputes the members and then notifies. One handler slot is shared by all instances, so the
 * latest one to call Set receives the service's notices.
 */
#include "client/ClientConfig.h"

#include "engine/Log.h"
#include "engine/TextAsset.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/resources/UResources.h"
#include "framework/security/DESUtil.h"

#ifndef GOMOKU_SHARE_URL
// A build that defines this macro itself replaces the default page.
#define GOMOKU_SHARE_URL "https://www.gomoku.invalid/s/vedida"
#endif

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::OriGameCenter::OriGameCenter;

namespace {

// The configuration that receives the service's notices, so that a
// destroyed one is never called.
ClientConfig* subscribed = nullptr;

// An absent resource or a failed decryption yields empty text instead of an exception, so Load
// still returns a configuration.
std::string PlainBuildText() {
  const auto asset = OriPlugin::Update::UResources::Load<Engine::TextAsset>("ClientConfig");
  if (!asset) return {};
  try {
    return OriPlugin::Security::DESUtil::DefaultDecrypt(asset->Text());
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("ClientConfig: the build configuration cannot be read: ") + e.what());
    return {};
  }
}

}  // namespace

ClientConfig::ClientConfig() : ShareURL(DefaultShareUrl()) {}

ClientConfig::~ClientConfig() {
  // If another configuration has subscribed since, its handler must stay, so only the current
  // subscriber clears the slot.
  if (subscribed != this) return;
  subscribed = nullptr;
  OriGameCenter::SetOnConfigInited(nullptr);
}

const std::string& ClientConfig::DefaultShareUrl() {
  static const std::string url = GOMOKU_SHARE_URL;
  return url;
}

std::unique_ptr<ClientConfig> ClientConfig::Load() {
  auto config = std::make_unique<ClientConfig>();
  config->Set(JObject::OptParse(PlainBuildText()));
  return config;
}

// Each value is assigned whether or not its key is present: an absent key resets the member to the
// default given here.
void ClientConfig::Set(JObject data) {
  Version = data["Version"].OptString("");
  VersionCode = data["VersionCode"].OptInt(0);
  tvMode = data["TVMode"].OptBool(false);
  Log = data["Log"].OptBool(false);
  ShowFPS = data["ShowFPS"].OptBool(false);
  OriGameAppID = data["OriGameAppID"].OptString("");
  // The handler captures this object's address, so the destructor relies on this record to know
  // that it must withdraw it.
  subscribed = this;
  OriGameCenter::SetOnConfigInited([this](const JObject& config) { UpdateServerConfig(config); });
}

// Writes four of the six build values, under the keys that Set reads; the two version values are
// left out.
JObject ClientConfig::ToJson() const {
  JObject json;
  json.Add("TVMode", tvMode);
  json.Add("Log", Log);
  json.Add("ShowFPS", ShowFPS);
  json.Add("OriGameAppID", OriGameAppID);
  return json;
}

// A key held by both ServerConfig and NativeConfig gives the server's value. If no layer holds it,
// the native lookup's result is returned and the caller's Opt default decides.
JToken ClientConfig::Item(const std::string& name) const {
  if (JToken third = ThirdConfig[name]; third.IsValid()) return third;
  if (JToken server = ServerConfig[name]; server.IsValid()) return server;
  return NativeConfig[name];
}

void ClientConfig::UpdateNativeConfig(const JObject& config) { UpdateLayer(NativeConfig, config); }
void ClientConfig::UpdateServerConfig(const JObject& config) { UpdateLayer(ServerConfig, config); }
void ClientConfig::UpdateThirdConfig(const JObject& config) { UpdateLayer(ThirdConfig, config); }

// Keys absent from the new object keep their earlier values in the layer. OnChange comes after
// Update, so listeners read the new switches; it is raised even when config tests false and
// nothing was merged.
void ClientConfig::UpdateLayer(JObject& layer, const JObject& config) {
  if (config) {
    layer.Merge(config);
    Update();
  }
  if (OnChange) OnChange();
}

// The member's present value is the fallback: SupportShare starts true and stays so until some
// layer holds a value for it.
bool ClientConfig::Switch(const char* key, bool current) const { return Item(key).OptBool(current); }

std::string ClientConfig::Switch(const char* key, const std::string& current) const {
  return Item(key).OptString(current);
}

void ClientConfig::Update() {
  TypeName = Switch("TypeName", TypeName);
  CanAutoLogin = Switch("CanAutoLogin", CanAutoLogin);
  SupportPay = Switch("SupportPay", SupportPay);
  SupportQuit = Switch("SupportQuit", SupportQuit);
  SupportReview = Switch("SupportReview", SupportReview);
  UseKibu = Switch("UseKibu", UseKibu);
  KibuAppID = Switch("KibuAppID", KibuAppID);
  IsQuorva = Switch("IsQuorva", IsQuorva);
  IsConnectSNS = Switch("IsConnectSNS", IsConnectSNS);
  SupportIAP = Switch("SupportIAP", SupportIAP);
  SupportFeedback = Switch("SupportFeedback", SupportFeedback);
  SupportUserCenter = Switch("SupportUserCenter", SupportUserCenter);
  SupportCDKey = Switch("SupportCDKey", SupportCDKey);
  SupportQRCode = Switch("SupportQRCode", SupportQRCode);
  SupportShare = Switch("SupportShare", SupportShare);
  SupportLeaderboard = Switch("SupportLeaderboard", SupportLeaderboard);
  SupportSNS = Switch("SupportSNS", SupportSNS);
  SupportMoreGame = Switch("SupportMoreGame", SupportMoreGame);
  SupportScan = Switch("SupportScan", SupportScan);
  // These two addresses come from the service client, not the layers, and are copied only here, so
  // they stay empty until a first merge.
  CheckUpdateURL = OriGameCenter::CheckUpdateURL();
  FeedbackURL = OriGameCenter::FeedBackURL();
  ShareURL = Switch("share_url", ShareURL);
  // From here on the fallback is a constant, not the member's earlier value: with no GameTip in
  // any layer the tip becomes empty.
  AdHideTime = Item("AdHideTime").OptArray(JArray(nullptr));
  GameTip = Item("GameTip").OptString("");
  Guide = Item("Guide").OptBool(false);
  ShowStartAds = Item("ShowStartAds").OptBool(false);
}
