#include "client/NativeModule.h"

#include <stdexcept>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/LoginModule.h"
#include "engine/native/SystemInfo.h"
#include "framework/security/EncryptedPrefs.h"

using Engine::NativeArg;
using Engine::NativeResult;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Security::EncryptedPrefs;

namespace {

constexpr const char* kZeroDeviceId = "00000000-0000-0000-0000-000000000000";

struct HostState {
  std::shared_ptr<Engine::INativeHost> host;
  std::string nativeClass;
  std::shared_ptr<Engine::INativeBridge> ins;
  std::string deviceId;
};

HostState& Host() {
  static HostState state;
  return state;
}

// The object the host calls back; it forwards to its module's delegate
// while that module lives.
class AndroidDelegate : public Engine::INativeCallbackProxy {
 public:
  AndroidDelegate(std::string interfaceName, std::weak_ptr<NativeDelegate> target)
      : interfaceName_(std::move(interfaceName)), target_(std::move(target)) {}
  const std::string& InterfaceName() const override { return interfaceName_; }
  void onCallback(int id, const std::string& content) override {
    if (auto target = target_.lock()) target->OnCallback(id, content);
  }
  void onEvent(const std::string& evt, const std::string& content) override {
    if (auto target = target_.lock()) target->OnEvent(evt, content);
  }

 private:
  std::string interfaceName_;
  std::weak_ptr<NativeDelegate> target_;
};

std::shared_ptr<Engine::INativeHost> ActivityHost() {
  const std::string name = Engine::SystemInfo::ApplicationIdentifier() + ".AppActivity";
  auto host = Engine::NativeHosts::Find(name);
  if (!host) throw std::runtime_error("Native host " + name + " not found");
  return host;
}

std::string StripBlanks(std::string text) {
  std::erase_if(text, [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  return text;
}

std::string Text(const NativeResult& result) {
  const auto* text = std::get_if<std::string>(&result);
  return text ? *text : std::string();
}

}  // namespace

const std::map<std::string, int> NativeModule::funcIdMap = {
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"checkSubscription", 40},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
};

std::shared_ptr<Engine::INativeBridge> NativeModule::GetJavaIns() {
  HostState& state = Host();
  if (state.ins) return state.ins;
  auto host = ActivityHost();
  host->LoadAll();
  state.host = host;
  state.nativeClass = host->GetV(2);
  state.ins = host->CallStatic(state.nativeClass, getFunc("ins"));
  if (!state.ins) throw std::runtime_error("Native bridge " + state.nativeClass + " has no instance");
  return state.ins;
}

std::string NativeModule::getFunc(const std::string& name) {
  const auto found = funcIdMap.find(name);
  if (found == funcIdMap.end()) throw std::runtime_error("NativeFunc " + name + " not found in dict");
  HostState& state = Host();
  if (!state.host) state.host = ActivityHost();
  std::string method = state.host->GetFunc(state.nativeClass, found->second);
  if (method.empty()) throw std::runtime_error("NativeFunc " + name + " not found");
  return method;
}

void NativeModule::Reset() { Host() = HostState{}; }

NativeResult NativeModule::Call(const std::string& name, std::vector<NativeArg> args) {
  auto ins = GetJavaIns();
  return ins->Call(getFunc(name), args);
}

std::string NativeModule::CallText(const std::string& name, std::vector<NativeArg> args) {
  return Text(Call(name, std::move(args)));
}

int NativeModule::Wrap(Handler cb) { return nativeDelegate_->WrapCallback(std::move(cb)); }

void NativeModule::Init(Action cb) {
  nativeDelegate_ = std::make_shared<NativeDelegate>(owner_);
  RegisterEvent(Defines::ConfigUpdateEvent, [](const JObject& update) {
    if (Client* client = Client::Ins()) client->Config->UpdateThirdConfig(update);
  });
  GetJavaIns();
  auto proxy = std::make_shared<AndroidDelegate>(Host().host->GetV(3), nativeDelegate_);
  Call("setCallback", {std::shared_ptr<Engine::INativeCallbackProxy>(proxy)});
  Call("init", {Wrap([cb](const JObject& answer) {
         Client* client = Client::Ins();
         if (client) {
           client->Config->UpdateNativeConfig(answer ? answer["Config"].OptObject() : JObject());
           LoginModule::LoginData = answer ? answer["LoginData"].GetObject() : JObject(nullptr);
         }
         if (cb) cb();
       })});
}

void NativeModule::Destroy() { nativeDelegate_.reset(); }

NativeDelegate::EventId NativeModule::RegisterEvent(const std::string& evt, Handler cb) {
  return nativeDelegate_ ? nativeDelegate_->RegisterEvent(evt, std::move(cb)) : 0;
}

void NativeModule::RemoveEvent(const std::string& evt, NativeDelegate::EventId id) {
  if (nativeDelegate_) nativeDelegate_->RemoveEvent(evt, id);
}

void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
  if (nativeDelegate_) nativeDelegate_->OnEvent(evt, content);
}

void NativeModule::OnCallback(int id, const std::string& content) {
  if (nativeDelegate_) nativeDelegate_->OnCallback(id, content);
}

void NativeModule::ReportEvent(const std::string& actionId, const Engine::NativeMap& parameters) {
  Call("reportEvent", {actionId, parameters});
}

std::string NativeModule::GetChannelName() { return CallText("getChannelName"); }
std::string NativeModule::GetPkgType() { return CallText("getPkgType"); }

std::string NativeModule::GetDeviceID() {
  std::string& cached = Host().deviceId;
  if (!cached.empty()) return cached;
  std::string id = EncryptedPrefs::GetString(Defines::SettingUDID, "");
  if (id.empty()) {
    id = StripBlanks(CallText("getDeviceID"));
    if (id.empty() || id == kZeroDeviceId) id = Engine::SystemInfo::DeviceUniqueIdentifier();
    EncryptedPrefs::SetString(Defines::SettingUDID, id);
  }
  cached = id;
  return cached;
}

JObject NativeModule::GetDeviceInfo() { return JObject::OptParse(CallText("getDeviceInfo")); }

void NativeModule::Login(const JObject& ext, Handler cb) {
  Call("login", {ext ? ext.ToString() : std::string("{}"), Wrap(std::move(cb))});
}

void NativeModule::Logout() { Call("logout", {}); }
void NativeModule::Order(const JObject& info, Handler cb) { Call("order", {info.ToString(), Wrap(std::move(cb))}); }
void NativeModule::Restore(const JObject& info, Handler cb) {
  Call("restore", {info.ToString(), Wrap(std::move(cb))});
}
void NativeModule::OpenUserCenter() { Call("openUserCenter", {}); }
void NativeModule::Quit() { Call("quit", {}); }

void NativeModule::OpenNativeView(const std::string& url) {
  Client* client = Client::Ins();
  if (client && client->Config->tvMode) {
    if (ShowQRCode) ShowQRCode(url);
    return;
  }
  Call("openWebView", {url});
}

void NativeModule::Review() { Call("review", {}); }
void NativeModule::MoreGame() { Call("moreGame", {}); }
void NativeModule::InitAds() { Call("initAds", {}); }

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
  const NativeResult result = Call("isVideoAdsReady", {placement});
  const auto* ready = std::get_if<bool>(&result);
  return ready && *ready;
}

void NativeModule::ShowVideoAds(const std::string& placement, Handler start, Handler finish) {
  Call("showVideoAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}
void NativeModule::ShowInterAds(const std::string& placement, Handler start, Handler finish) {
  Call("showInterAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}
void NativeModule::ShowBannerAds(const std::string& placement) { Call("showBannerAds", {placement}); }
void NativeModule::HideBannerAds() { Call("hideBannerAds", {}); }
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
  Call("showNativeAds", {placement, info});
}
void NativeModule::HideNativeAds() { Call("hideNativeAds", {}); }
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
  Call("showFloatAds", {placement, info});
}
void NativeModule::HideFloatAds() { Call("hideFloatAds", {}); }
void NativeModule::InitLeaderboard() { Call("initLeaderboard", {}); }
void NativeModule::ShowLeaderboard(const std::string& id) { Call("showLeaderboard", {id}); }
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
  Call("reportLeaderboard", {id, score});
}
void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
  Call("share", {text, imagePath, url});
}
void NativeModule::Vibrator(int duration, int amplitude) { Call("vibrator", {duration, amplitude}); }
void NativeModule::ConnectSNS(const std::string& snsName, Handler cb) {
  Call("connectSNS", {snsName, Wrap(std::move(cb))});
}
void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t time,
                                     bool isRepeatDay) {
  Call("localNotification", {title, message, time, isRepeatDay});
}
void NativeModule::CleanNotification() { Call("cleanNotification", {}); }
void NativeModule::UpdatePrice(const JObject& info) { Call("updatePrice", {info.ToString()}); }
void NativeModule::Home() { Call("home", {}); }
void NativeModule::CheckSubscription(const JObject& info, Handler cb) {
  Call("checkSubscription", {info.ToString(), Wrap(std::move(cb))});
}
void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
  Call("showBoxAds", {placement, info});
}
void NativeModule::HideBoxAds() { Call("hideBoxAds", {}); }
void NativeModule::CameraScan(Handler cb) { Call("cameraScan", {Wrap(std::move(cb))}); }
void NativeModule::SavePhoto(Handler cb, const std::string& fileName, const std::vector<uint8_t>& image) {
  Call("savePhoto", {Wrap(std::move(cb)), fileName, image});
}
void NativeModule::CheckCloudArchive(const std::string& fileName, Handler cb) {
  Call("checkCloudArchive", {fileName, Wrap(std::move(cb))});
}
void NativeModule::UploadCloudArchive(const std::string& fileName, Handler cb) {
  Call("uploadCloudArchive", {fileName, Wrap(std::move(cb))});
}
void NativeModule::DownloadCloudArchive(const std::string& fileName, Handler cb) {
  Call("downloadCloudArchive", {fileName, Wrap(std::move(cb))});
}

void NativeModule::RequestTracking(Handler cb) {
  if (!cb) return;
  JObject status;
  status.Add("Status", true);
  cb(status);
}
