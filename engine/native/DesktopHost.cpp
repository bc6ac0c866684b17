/*
 * Serves the native bridge on a desktop system. GetFunc maps ids to method names, CallStatic hands
 * out the host itself, and Call dispatches by name. A result comes back either as Call's return
 * value or through proxy_, so setCallback has to run before a call whose answer is expected there.
 * Calls that need a phone are logged and answered as not available.
 */
#include "engine/native/DesktopHost.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <set>
#include <thread>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/native/SystemInfo.h"

// POSIX leaves this declaration to the program; it hands the host's own environment on to the
// opener.
extern char** environ;

namespace Engine {

namespace {

// The host's own method names by id; ids 7 to 9 are unused.
constexpr std::array<const char*, 48> kMethods = {
    "ins", "setCallback", "reportEvent", "getChannelName", "getPkgType", "getDeviceID", "getDeviceInfo",
    "", "", "", "init", "login", "logout", "order", "restore", "openUserCenter", "quit", "openWebView",
    "review", "moreGame", "initAds", "isVideoAdsReady", "showVideoAds", "showInterAds", "showBannerAds",
    "hideBannerAds", "showNativeAds", "hideNativeAds", "showFloatAds", "hideFloatAds", "initLeaderboard",
    "showLeaderboard", "reportLeaderboard", "share", "vibrator", "connectSNS", "localNotification",
    "cleanNotification", "updatePrice", "home", "checkSubscription", "showBoxAds", "hideBoxAds", "cameraScan",
    "savePhoto", "checkCloudArchive", "uploadCloudArchive", "downloadCloudArchive"};

// Calls that only a phone host can serve.
const std::set<std::string> kPhoneOnly = {
    "login", "order", "restore", "openUserCenter", "review", "moreGame", "initAds", "showVideoAds",
    "showInterAds", "showBannerAds", "hideBannerAds", "showNativeAds", "hideNativeAds", "showFloatAds",
    "hideFloatAds", "initLeaderboard", "showLeaderboard", "reportLeaderboard", "share", "connectSNS",
    "localNotification", "cleanNotification", "checkSubscription", "showBoxAds", "hideBoxAds", "cameraScan",
    "savePhoto", "checkCloudArchive", "uploadCloudArchive", "downloadCloudArchive"};

constexpr const char* kDeviceIdFile = "DeviceID";

std::string DeviceInfoJson() {
  utsname name{};
  // uname returns 0 on success and fills in the system name and kernel release, which are joined
  // by a space; on failure os reads "unknown".
  const std::string os = ::uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "unknown";
  return R"({"platform":"desktop","os":")" + os + R"("})";
}

void SpawnBrowser(const std::string& url) {
  // The url is an argument of its own and no shell is involved, so characters such as & or quotes
  // reach the opener unchanged. The list must end with a null pointer.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // Searches PATH for the program and returns an error number directly, 0 meaning that it was
  // started.
  if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Log::Warning("DesktopHost: no system browser could be started");
    return;
  }
  // Reap the opener when it ends, without holding the frame.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

// An empty function selects SpawnBrowser, so OpenPage can call openBrowser_ without testing it.
DesktopHost::DesktopHost(OpenBrowser openBrowser)
    : openBrowser_(openBrowser ? std::move(openBrowser) : OpenBrowser(SpawnBrowser)) {}

std::shared_ptr<DesktopHost> DesktopHost::Install() {
  // The host has to be owned by a shared_ptr, because CallStatic uses shared_from_this.
  auto host = std::make_shared<DesktopHost>();
  NativeHosts::Register(SystemInfo::ApplicationIdentifier() + ".AppActivity", host);
  return host;
}

std::string DesktopHost::GetV(int which) {
  if (which == 2) return kBridgeClass;
  if (which == 3) return kCallbackInterface;
  return {};
}

std::string DesktopHost::GetFunc(const std::string& bridgeClass, int id) {
  // The range is tested before the cast to an index. Id 3 gives "getChannelName"; the unused ids 7
  // to 9 give an empty name, just as an id out of range or another class does.
  if (bridgeClass != kBridgeClass || id < 0 || id >= static_cast<int>(kMethods.size())) return {};
  return kMethods[static_cast<size_t>(id)];
}

std::shared_ptr<INativeBridge> DesktopHost::CallStatic(const std::string& bridgeClass, const std::string& method) {
  if (bridgeClass != kBridgeClass || method != "ins") return nullptr;
  return shared_from_this();
}

// Names without a branch of their own, such as "vibrator" or "reportEvent", do nothing and return
// an empty result. Phone-only calls return the same, their answer going through the callback.
NativeResult DesktopHost::Call(const std::string& method, const std::vector<NativeArg>& args) {
  if (method == "setCallback" && !args.empty()) {
    // An argument of another type leaves the present proxy in place.
    if (auto* proxy = std::get_if<std::shared_ptr<INativeCallbackProxy>>(&args[0])) proxy_ = *proxy;
  } else if (method == "init" && !args.empty()) {
    // The first argument must hold the int32 callback id, as std::get throws for another type. The
    // answer is sent before Call returns, so the caller must be ready for it by then.
    Answer(std::get<std::int32_t>(args[0]), R"({"Config":{}})");
  } else if (method == "getPkgType" || method == "getChannelName") {
    return std::string(kPkgType);
  } else if (method == "getDeviceID") {
    return DeviceId();
  } else if (method == "getDeviceInfo") {
    return DeviceInfoJson();
  } else if (method == "quit") {
    Application::Quit();
  } else if (method == "openWebView" && !args.empty()) {
    OpenPage(std::get<std::string>(args[0]));
  } else if (method == "logout") {
    // Reported as an event rather than a callback, so no id is needed; without a proxy it is
    // dropped.
    if (proxy_) proxy_->onEvent("User.Logout", "{}");
  } else if (method == "isVideoAdsReady") {
    return false;
  } else if (kPhoneOnly.contains(method)) {
    NotAvailable(method, args);
  }
  return {};
}

// Reads the first line of the kept file, and makes and stores a new id when the file is missing or
// that line is empty. If storing fails, the new id is still returned, but a later call will not
// find it and makes another.
std::string DesktopHost::DeviceId() const {
  const auto file = DataFolders::WritableData() / kDeviceIdFile;
  std::ifstream in(file);
  std::string id;
  if (std::getline(in, id) && !id.empty()) return id;
  id = Guid::NewDashed();
  if (!AtomicFile::Write(file, id)) Log::Warning("DesktopHost: the device id could not be kept");
  return id;
}

void DesktopHost::Answer(int callbackId, const std::string& content) const {
  // A negative id gets no answer, and neither does a call made before a proxy is set.
  if (proxy_ && callbackId >= 0) proxy_->onCallback(callbackId, content);
}

void DesktopHost::NotAvailable(const std::string& method, const std::vector<NativeArg>& args) const {
  Log::Info("DesktopHost: " + method + " is " + kNotAvailable);
  // Every callback id among the arguments gets the answer, so no caller waits.
  for (const NativeArg& arg : args) {
    if (const auto* id = std::get_if<std::int32_t>(&arg)) Answer(*id, kNotAvailable);
  }
}

void DesktopHost::OpenPage(const std::string& url) const {
  // rfind from position 0 matches only at the very start. Plain http and file addresses are
  // refused, and so is an upper-case scheme, since the match is case-sensitive. It also means the
  // opener never gets a text that starts with a dash and reads as an option.
  if (url.rfind("https://", 0) != 0) {
    Log::Warning("DesktopHost: only https pages are opened");
    return;
  }
  openBrowser_(url);
}

}  // namespace Engine
