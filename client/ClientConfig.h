#pragma once
// The client's configuration: six build values read once from the
// enciphered build resource "ClientConfig", and feature switches re-read
// from three JSON layers whenever one of them changes. A key is taken from
// the host's later updates, else the game-centre service, else the host's
// first answer; a null member falls through to the next layer.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/services/IClientConfig.h"
#include "framework/json/IToJson.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

class IBuildConfig {
 public:
  virtual ~IBuildConfig() = default;
  virtual void Set(OriPlugin::Data::Json::JObject data) = 0;
};

class ClientConfig : public IBuildConfig, public OriPlugin::Data::Json::IToJson, public IClientConfig {
 public:
  using JObject = OriPlugin::Data::Json::JObject;
  using JToken = OriPlugin::Data::Json::JToken;

  // The layers, only ever merged into.
  JObject NativeConfig;
  JObject ServerConfig;
  JObject ThirdConfig;

  // Build values.
  std::string Version;
  int VersionCode = 0;
  bool tvMode = false;  // "TVMode"
  bool Log = false;
  bool ShowFPS = false;
  std::string OriGameAppID;

  // Switches that keep their value when no layer holds them.
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseKibu = false;
  std::string KibuAppID;
  bool IsQuorva = false;
  bool IsConnectSNS = false;
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::string ShareURL;
  // Switches with a fixed default.
  OriPlugin::Data::Json::JArray AdHideTime{nullptr};
  std::string GameTip;
  bool Guide = false;
  bool ShowStartAds = false;
  // Copied from the game-centre service client.
  std::string CheckUpdateURL;
  std::string FeedbackURL;

  // Raised after every layer update.
  std::function<void()> OnChange;

  ClientConfig();
  ~ClientConfig() override;
  ClientConfig(const ClientConfig&) = delete;
  ClientConfig& operator=(const ClientConfig&) = delete;

  // Reads the build resource through the patch-aware loader and deciphers it.
  static std::unique_ptr<ClientConfig> Load();
  // Where one build serves both presets (the desktop's --tv), the TV build
  // value it stands for; none keeps the resource's.
  static inline std::optional<bool> TVModeOption;
  // The default share page; a setting of the build.
  static const std::string& DefaultShareUrl();

  void Set(JObject data) override;
  JObject ToJson() const override;
  bool TVMode() const override { return tvMode; }
  bool PaySupported() const override { return SupportPay; }

  JToken Item(const std::string& name) const;
  void UpdateNativeConfig(const JObject& config);
  void UpdateServerConfig(const JObject& config);
  void UpdateThirdConfig(const JObject& config);

 private:
  void UpdateLayer(JObject& layer, const JObject& config);
  void Update();
  bool Switch(const char* key, bool current) const;
  std::string Switch(const char* key, const std::string& current) const;
};
