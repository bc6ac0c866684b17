#pragma once
// The client of the makers' game-centre service: the usage session, the
// queue of usage events on disk and its batched upload, the heartbeat, the
// remote configuration, the feedback mark and the service's addresses.
// Static; a persistent engine object "OriGameCenter" made by the first Init
// carries the per-frame work, on unscaled time so a paused game still
// writes its session.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/gamecenter/OriGameConfig.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

namespace OriPlugin::OriGameCenter {

class OriGameCenter {
 public:
  // cb(netErr, err, ret): exactly one of the three says how it went.
  using ApiCallback = std::function<void(const std::string& netErr, const std::string& err, const Data::Json::JToken& ret)>;
  using ConfigListener = std::function<void(const Data::Json::JObject& config)>;

  static constexpr int SESSION_INTERVAL = 30;
  static constexpr int LOG_BATCH_LIMIT = 50;
  static constexpr int LOG_SEND_INTERVAL = 5;
  static constexpr int64_t kEventFileLifetime = 1'209'600;  // 14 days

  // The service's base address, a setting of the build.
  static const std::string& BASE_URL();
  static void SetBaseUrl(std::string url);

  static void Init(std::shared_ptr<OriGameConfig> config);
  static void SetAccount(const std::string& uid, const std::string& name);
  static void SetValid() {}
  static void RequestAPI(const std::string& action, const Data::Json::JObject& param, ApiCallback cb);
  static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb);

  // Queues one usage event on disk; the next upload test sends it.
  static void AddLog(Data::Json::JObject event);

  static std::string CheckUpdateURL();
  static std::string FeedBackURL();
  // Carries tokens: never log it.
  static std::string GetBindUrl(const std::string& kibuAppId, const std::string& kibuToken, const std::string& gameToken);

  static std::shared_ptr<OriGameConfig> AppConfig();
  static const std::string& CurUid();
  static const Data::Json::JObject& Config();
  // One listener: the client configuration. Returns the previous one.
  static ConfigListener SetOnConfigInited(ConfigListener listener);

  static const std::string& SessionID();
  static int64_t SessionStart();
  static int HbInterval();
  static bool IsSendingLog();

  // The per-frame work of the engine object, with the frame's unscaled time.
  static void Tick(float unscaledDeltaTime);
  // Forgets every static value (a new process, for tests).
  static void Reset();

 private:
  static void ReadValues();
  static void ApplySessionRule();
  static void NewSession();
  static void CheckLogFull();
  static std::string GetNextLogFileName();
  static void MergePendingLog();
  static bool SendLogs();
  static void OnUploadDone(const std::string& sentFile, const Data::Json::JArray& rest, const std::string& netErr,
                           const std::string& err, const Data::Json::JToken& ret);
  static void UpgradeFromOldVersion();
  static void WriteSession(int64_t last);
  static void EnsureEngineObject();
  static void RaiseConfigInited();
};

}  // namespace OriPlugin::OriGameCenter
