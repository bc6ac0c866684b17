/*
 * Keeps a play session and a queue of events on disk and uploads the queue in batches. Init loads
 * the saved state, settles whether the last session goes on and makes sure the engine object
 * exists; Tick then saves the session's last time, starts uploads and sends heartbeats. AddLog
 * appends to the current event file while SendLogs takes the oldest; during an upload new events
 * wait in a pending list, which OnUploadDone merges back. State is shared through S() without a
 * lock, so calls and service callbacks must not overlap on different threads.
 */
#include "framework/gamecenter/OriGameCenter.h"

#include <optional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/web/UrlEscape.h"
#include "framework/gamecenter/GameCenterFiles.h"
#include "framework/gamecenter/OriGameCenterObject.h"
#include "framework/gamecenter/ServiceRequest.h"

#ifndef GOMOKU_GAMECENTER_URL
#define GOMOKU_GAMECENTER_URL "https://gamecenter.invalid"
#endif

namespace OriPlugin::OriGameCenter {
namespace {

namespace fs = std::filesystem;
using namespace Data::Json;
using Files = GameCenterFiles;
using Engine::UrlEscape;

// logList mirrors the file curLogFile, and pendingList mirrors the pending file; whoever changes
// one of the lists has to write its file as well.
struct State {
  std::string baseUrl = GOMOKU_GAMECENTER_URL;
  std::shared_ptr<OriGameConfig> appConfig;
  std::string curUid;
  JObject config;
  OriGameCenter::ConfigListener onConfigInited;
  std::string sessionID;  // empty: none
  int64_t sessionStart = 0;
  int hbInterval = 0;
  bool isSendingLog = false;
  JArray logList;
  fs::path curLogFile;
  JArray pendingList;
  // The engine object's timers; the ones at 100 fire in the first frame.
  float checkSendLogTimer = 100;
  float setAliveTimer = 100;
  float heartbeatTimer = 0;
  // Unix seconds of the last upload that started; 0 lets the first check pass.
  int64_t lastSendLog = 0;
  Engine::Ref<Engine::GameObject> object;
};

State& S() {
  static State state;
  return state;
}

int64_t Now() { return Engine::Time::UnixSeconds(); }

// Gives an empty text while no configuration is set, so addresses and parameters can be built
// before Init.
std::string AppValue(std::string (OriGameConfig::*getter)() const) {
  return S().appConfig ? ((*S().appConfig).*getter)() : std::string();
}

bool IsOpenEvent(const JToken& event) { return event["type"].AsString() == "open"; }

}  // namespace

const std::string& OriGameCenter::BASE_URL() { return S().baseUrl; }
void OriGameCenter::SetBaseUrl(std::string url) { S().baseUrl = std::move(url); }
std::shared_ptr<OriGameConfig> OriGameCenter::AppConfig() { return S().appConfig; }
const std::string& OriGameCenter::CurUid() { return S().curUid; }
const JObject& OriGameCenter::Config() { return S().config; }
const std::string& OriGameCenter::SessionID() { return S().sessionID; }
int64_t OriGameCenter::SessionStart() { return S().sessionStart; }
int OriGameCenter::HbInterval() { return S().hbInterval; }
bool OriGameCenter::IsSendingLog() { return S().isSendingLog; }

OriGameCenter::ConfigListener OriGameCenter::SetOnConfigInited(ConfigListener listener) {
  return std::exchange(S().onConfigInited, std::move(listener));
}

void OriGameCenter::Reset() {
  // The object has to go first: the assignment below drops the only reference to it kept here.
  if (S().object) Engine::Object::DestroyImmediate(S().object.Get());
  S() = State{};
}

void OriGameCenter::Init(std::shared_ptr<OriGameConfig> config) {
  // Stored values load only while no configuration is set, so a repeated Init does not replace the
  // lists in memory. Loading comes before the session rule, whose events need curLogFile.
  if (!S().appConfig) ReadValues();
  S().appConfig = std::move(config);
  ApplySessionRule();
  EnsureEngineObject();
  RaiseConfigInited();
}

void OriGameCenter::ApplySessionRule() {
  const fs::path file = Files::Path(Files::kSession);
  int64_t last = 0;
  if (Files::Exists(file)) {
    const JObject session = Files::ReadObject(file);
    S().sessionID = session["se"].IsString() ? session["se"].AsString() : std::string();
    S().sessionStart = session["start"].OptLong(0);
    last = session["last"].OptLong(0);
  }
  const int64_t now = Now();
  // A missing or damaged file, or a clock set back behind the last saved time, starts a new
  // session with no close event, since no believable end time exists.
  if (S().sessionID.empty() || last < S().sessionStart || now < last) return NewSession();
  // With last = 1100, a start at 1130 is a gap of 30 and continues the session; at 1131 the
  // session is closed, stamped 1100, when it was last known alive, and a new one opens.
  if (now - last > SESSION_INTERVAL) {
    JObject close;
    close.Add("type", "close");
    close.Add("sid", S().sessionID);
    close.Add("time", last);
    AddLog(close);
    NewSession();
  }
}

void OriGameCenter::NewSession() {
  S().sessionID = Engine::Guid::NewHex();
  S().sessionStart = Now();
  WriteSession(S().sessionStart);
  JObject open;
  open.Add("type", "open");
  open.Add("sid", S().sessionID);
  open.Add("time", S().sessionStart);
  if (!S().curUid.empty()) open.Add("uid", S().curUid);
  AddLog(open);
}

void OriGameCenter::WriteSession(int64_t last) {
  JObject session;
  session.Add("se", S().sessionID);
  session.Add("start", S().sessionStart);
  session.Add("last", last);
  Files::WriteJson(Files::Path(Files::kSession), session);
}

void OriGameCenter::SetAccount(const std::string& uid, const std::string& name) {
  if (uid == S().curUid) return;
  // Only a change from an earlier account starts a new session; the first login joins the one
  // already open.
  if (!S().curUid.empty()) NewSession();
  S().curUid = uid;
  JObject login;
  login.Add("type", "login");
  login.Add("time", Now());
  login.Add("sid", S().sessionID);
  login.Add("uid", uid);
  login.Add("name", name);
  AddLog(login);
}

void OriGameCenter::ReadValues() {
  std::error_code ec;
  fs::create_directories(Files::Path(Files::kEventFolder), ec);
  // Runs after the folder exists and before anything is read, so that converted files are loaded
  // below like any others.
  UpgradeFromOldVersion();
  if (const fs::path param = Files::Path(Files::kParam); Files::Exists(param))
    S().hbInterval = Files::ReadObject(param)["hbInterval"].OptInt(0);
  const fs::path config = Files::Path(Files::kConfig);
  S().config = Files::Exists(config) ? Files::ReadObject(config) : JObject();
  const auto numbers = Files::EventFileNumbers();
  S().logList = JArray();
  if (!numbers.empty()) {
    const fs::path newest = Files::EventFile(numbers.back());
    const JArray events = Files::ReadArray(newest);
    // A newest file with 49 events is continued; one with 50 is left for upload and a fresh name
    // is chosen below.
    if (events.Count() < LOG_BATCH_LIMIT) {
      S().curLogFile = newest;
      S().logList = events;
    }
  }
  if (S().curLogFile.empty()) S().curLogFile = GetNextLogFileName();
  if (const fs::path pending = Files::Path(Files::kPending); Files::Exists(pending)) {
    S().pendingList = Files::ReadArray(pending);
    MergePendingLog();
  }
}

void OriGameCenter::AddLog(JObject event) {
  // The upload may be sending the current file, which OnUploadDone then deletes or overwrites. An
  // event added there meanwhile would be lost, so it goes to the pending file.
  if (S().isSendingLog) {
    S().pendingList.Add(std::move(event));
    Files::WriteJson(Files::Path(Files::kPending), S().pendingList);
    return;
  }
  CheckLogFull();
  S().logList.Add(std::move(event));
  Files::WriteJson(S().curLogFile, S().logList);
}

void OriGameCenter::CheckLogFull() {
  if (S().logList.Count() < LOG_BATCH_LIMIT) return;
  const auto current = Files::NumberOf(S().curLogFile);
  const int64_t now = Now();
  for (const int64_t number : Files::EventFileNumbers()) {
    // Numbers ascend, so the first one at or past the current file ends the scan and the current
    // file is never removed here.
    if (current && number >= *current) break;
    // A file's number is about its creation time in Unix seconds. At 2,000,000 the file 700,000 is
    // 1,300,000 seconds old, past the limit of 1,209,600, and is dropped unsent.
    if (now - number >= kEventFileLifetime) Files::Remove(Files::EventFile(number));
  }
  S().curLogFile = GetNextLogFileName();
  S().logList = JArray();
}

// Counts up past names in use: at second 1000, with 1000 and 1001 on disk, it gives 1002. Nothing
// is created, so the name stays free until the first write.
std::string OriGameCenter::GetNextLogFileName() {
  int64_t number = Now();
  while (Files::Exists(Files::EventFile(number))) ++number;
  return Files::EventFile(number).string();
}

void OriGameCenter::MergePendingLog() {
  if (S().pendingList.Count() == 0) return;
  CheckLogFull();
  for (const JToken& event : S().pendingList) S().logList.Add(event);
  S().pendingList = JArray();
  // The current file holds the merged events before the pending file goes,
  // so a crash between the two writes doubles nothing and loses nothing
  // that a later merge cannot find again.
  Files::WriteJson(S().curLogFile, S().logList);
  Files::Remove(Files::Path(Files::kPending));
  // The merge itself ignores the limit: 49 events plus 5 pending make one file of 54. This check
  // moves later events to a new file, and SendLogs splits the large one.
  CheckLogFull();
}

// Starts an upload of the oldest event file and returns true only if the request was made. A file
// that cannot be parsed goes up as an empty batch and is removed once answered, so it does not
// block the queue.
bool OriGameCenter::SendLogs() {
  if (S().isSendingLog) return false;
  const auto numbers = Files::EventFileNumbers();
  if (numbers.empty()) return false;
  S().isSendingLog = true;
  const fs::path sent = Files::EventFile(numbers.front());
  try {
    const JArray events = Files::ReadArray(sent);
    JArray batch;
    JArray rest;
    // Of 54 events the first 50 are sent; the other 4 travel with the callback and replace the
    // file's content after the answer.
    for (int32_t i = 0; i < events.Count(); ++i) (i < LOG_BATCH_LIMIT ? batch : rest).Add(events[i]);
    JObject param;
    param.Add("logs", batch);
    param.Add("time", Now());
    bool hasOpen = false;
    for (const JToken& event : batch) hasOpen = hasOpen || IsOpenEvent(event);
    if (hasOpen) {
      // A non-empty AppID also proves that appConfig is set, which the direct DeviceInfo call
      // below relies on.
      if (AppValue(&OriGameConfig::AppID).empty()) {
        Engine::Log::Error("[OriGameCenter] Report failed: AppID is null");
        S().isSendingLog = false;
        return false;
      }
      param.Add("appId", AppValue(&OriGameConfig::AppID));
      param.Add("pkgType", AppValue(&OriGameConfig::PkgType));
      param.Add("pkgVersion", AppValue(&OriGameConfig::PkgVersion));
      param.Add("udid", AppValue(&OriGameConfig::UDID));
      param.Add("info", S().appConfig->DeviceInfo());
    }
    // The file name and the remainder are captured by value because the callback may run after
    // these locals are gone.
    RequestAPI("Report.Upload", param, [sent, rest](const std::string& netErr, const std::string& err, const JToken& ret) {
      OnUploadDone(sent.string(), rest, netErr, err, ret);
    });
    return true;
  } catch (const std::exception& e) {
    // A stored event of the wrong shape (no "type" text) must not leave the
    // upload marked as running for the rest of the run.
    Engine::Log::Error(std::string("[OriGameCenter] Report failed: ") + e.what());
    S().isSendingLog = false;
    MergePendingLog();
    return false;
  }
}

void OriGameCenter::OnUploadDone(const std::string& sentFile, const JArray& rest, const std::string& netErr,
                                 const std::string& err, const JToken& ret) {
  // After a network failure the sent file stays untouched, so a later upload takes the same events
  // again.
  if (!netErr.empty()) {
    Engine::Log::Error("[OriGameCenter] Report failed: " + netErr);
    S().isSendingLog = false;
    MergePendingLog();
    return;
  }
  // An error reported by the service is only logged; the batch still counts as delivered and
  // leaves the queue.
  if (!err.empty()) Engine::Log::Error("[OriGameCenter] Report error: " + err);
  // With a single event file the oldest is also the current one, so logList has to follow what
  // happens to the file.
  const bool wasCurrent = fs::path(sentFile) == S().curLogFile;
  if (rest.Count() == 0) {
    Files::Remove(sentFile);
    if (wasCurrent) {
      S().logList = JArray();
      S().curLogFile = GetNextLogFileName();
    }
  } else {
    Files::WriteJson(sentFile, rest);
    if (wasCurrent) S().logList = rest;
  }
  // The flag and the merge come after the sent file is settled. Merging earlier could put pending
  // events into a file that is then deleted or overwritten.
  S().isSendingLog = false;
  MergePendingLog();
  if (!ret.IsObject()) return;
  // An answer without "hbTime" gives 0, which stops the heartbeat in Tick until a later answer
  // brings a positive value.
  const int interval = ret["hbTime"].OptInt(0);
  if (interval != S().hbInterval) {
    S().hbInterval = interval;
    JObject param;
    param.Add("hbInterval", interval);
    Files::WriteJson(Files::Path(Files::kParam), param);
  }
  if (const JToken config = ret["config"]; config.IsObject()) {
    S().config = config.AsObject();
    Files::WriteJson(Files::Path(Files::kConfig), S().config);
  }
  // Reached for any answer that is an object, so the listener may be called again with an
  // unchanged configuration.
  RaiseConfigInited();
}

void OriGameCenter::RaiseConfigInited() {
  if (!S().onConfigInited) return;
  try {
    S().onConfigInited(S().config);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("[OriGameCenter] configuration listener failed: ") + e.what());
  }
}

void OriGameCenter::Tick(float dt) {
  State& s = S();
  if (Engine::Application::InternetReachable()) {
    s.checkSendLogTimer += dt;
    if (s.checkSendLogTimer >= 1) {
      s.checkSendLogTimer = 0;
      const int64_t now = Now();
      // Whole seconds and a strict comparison: after an upload at 100, 105 is too early and 106
      // passes. The time moves on only when an upload started, so an empty queue is looked at
      // again about every second.
      if (now - s.lastSendLog > LOG_SEND_INTERVAL && SendLogs()) s.lastSendLog = now;
    }
    if (s.hbInterval > 0) {
      // Time without a connection does not count towards the next heartbeat.
      s.heartbeatTimer += dt;
      if (s.heartbeatTimer >= static_cast<float>(s.hbInterval)) {
        s.heartbeatTimer = 0;
        JObject alive;
        alive.Add("sessionId", s.sessionID);
        RequestAPI("Report.Alive", alive, [](const std::string&, const std::string&, const JToken&) {});
      }
    }
  }
  s.setAliveTimer += dt;
  // Saved with or without a connection. After a crash the stored time is only about 5 seconds old,
  // well inside the 30 seconds that ApplySessionRule allows.
  if (s.setAliveTimer >= LOG_SEND_INTERVAL) {
    s.setAliveTimer = 0;
    WriteSession(Now());
  }
}

void OriGameCenter::EnsureEngineObject() {
  if (S().object) return;
  Engine::GameObject* object = Engine::GameObject::Create("OriGameCenter");
  object->SetPersistent(true);
  object->AddComponent<OriGameCenterObject>();
  S().object = Engine::Ref<Engine::GameObject>(object);
}

void OriGameCenter::RequestAPI(const std::string& action, const JObject& param, ApiCallback cb) {
  ServiceRequest::Post(S().baseUrl, action, param, std::move(cb));
}

void OriGameCenter::CheckFeedbackRedPoint(const std::string& /*uid*/, std::function<void(bool)> cb) {
  JObject param;
  param.Add("appId", AppValue(&OriGameConfig::AppID));
  param.Add("udid", AppValue(&OriGameConfig::UDID));
  param.Add("uid", S().curUid);
  RequestAPI("Feedback.RedPoint", param,
             [cb = std::move(cb)](const std::string& netErr, const std::string& err, const JToken& ret) {
               // Any failure, or an answer that is not a boolean, counts as no mark; the callback
               // gets no reason.
               cb(netErr.empty() && err.empty() && ret.OptBool(false));
             });
}

std::string OriGameCenter::CheckUpdateURL() { return S().baseUrl + "/api/update/check"; }

std::string OriGameCenter::FeedBackURL() {
  if (!S().appConfig)
    return S().baseUrl + "/feedback?uid=" + UrlEscape(S().curUid);
  return S().baseUrl + "/feedback?appId=" + UrlEscape(AppValue(&OriGameConfig::AppID)) +
         "&udid=" + UrlEscape(AppValue(&OriGameConfig::UDID)) + "&uid=" + UrlEscape(S().curUid);
}

std::string OriGameCenter::GetBindUrl(const std::string& kibuAppId, const std::string& kibuToken,
                                      const std::string& gameToken) {
  // Escaping keeps a "&" or "=" inside a token from being read as a further query parameter.
  return S().baseUrl + "/bind?appId=" + UrlEscape(AppValue(&OriGameConfig::AppID)) + "&uid=" + UrlEscape(S().curUid) +
         "&token=" + UrlEscape(gameToken) + "&kibuAppId=" + UrlEscape(kibuAppId) + "&kibuToken=" + UrlEscape(kibuToken);
}

void OriGameCenter::UpgradeFromOldVersion() {
  Engine::ISettingsStore& store = Engine::Settings::Store();
  if (store.HasKey("ORI_HB_INTERVAL")) {
    JObject param;
    param.Add("hbInterval", Files::ParseInt(store.GetString("ORI_HB_INTERVAL")).value_or(0));
    Files::WriteJson(Files::Path(Files::kParam), param);
    // The key goes after its file is written, so a crash in between repeats the conversion at the
    // next start.
    store.DeleteKey("ORI_HB_INTERVAL");
  }
  if (store.HasKey("ORI_CONFIG")) {
    Files::WriteText(Files::Path(Files::kConfig), store.GetString("ORI_CONFIG"));
    store.DeleteKey("ORI_CONFIG");
  }
  int64_t alive = 0;
  if (store.HasKey("ORI_ALIVE")) {
    alive = Files::ParseInt(store.GetString("ORI_ALIVE")).value_or(0);
    store.DeleteKey("ORI_ALIVE");
  }
  if (store.HasKey("ORI_SESSION_NOW")) {
    const std::string text = store.GetString("ORI_SESSION_NOW");
    store.DeleteKey("ORI_SESSION_NOW");
    const size_t comma = text.find(',');
    const auto start = comma == std::string::npos ? std::nullopt : Files::ParseInt(std::string_view(text).substr(comma + 1));
    // For "abc,1000" with alive 1100 the session abc is saved with start 1000 and last 1100.
    // Without a comma start is empty, and a missing alive time counts as 0; both drop the old
    // session, and ApplySessionRule opens a new one.
    if (comma > 0 && start && *start > 0 && alive >= *start) {
      JObject session;
      session.Add("se", text.substr(0, comma));
      session.Add("start", *start);
      session.Add("last", alive);
      Files::WriteJson(Files::Path(Files::kSession), session);
    }
  }
  if (store.HasKey("ORI_SESSION_LOG")) {
    // The stored text is copied unparsed under the current second's number; ReadValues then finds
    // it among the event files.
    Files::WriteText(GetNextLogFileName(), store.GetString("ORI_SESSION_LOG"));
    store.DeleteKey("ORI_SESSION_LOG");
  }
}

}  // namespace OriPlugin::OriGameCenter
