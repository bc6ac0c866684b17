#pragma once
// The only road to the host application: every platform operation is called
// by a logical name that the host maps to its own method, answers come back
// as one-shot callbacks by number, and the host raises named events.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "engine/native/NativeHost.h"
#include "framework/json/JObject.h"

namespace Engine {
class Component;
}

class NativeModule : public BaseModule {
 public:
  using JObject = OriPlugin::Data::Json::JObject;
  using Handler = NativeDelegate::Handler;

  // Logical name to the host's method id.
  static const std::map<std::string, int> funcIdMap;

  explicit NativeModule(Engine::Component* owner) : owner_(owner) {}

  static std::shared_ptr<Engine::INativeBridge> GetJavaIns();
  static std::string getFunc(const std::string& name);
  // Forgets the resolved host and the device id (a new process, for tests).
  static void Reset();

  void Init(Action cb) override;
  void Ready() override {}
  // Answers that arrive after this reach nobody.
  void Destroy() override;

  NativeDelegate::EventId RegisterEvent(const std::string& evt, Handler cb);
  void RemoveEvent(const std::string& evt, NativeDelegate::EventId id);
  void OnEvent(const std::string& evt, const std::string& content);
  void OnCallback(int id, const std::string& content);
  NativeDelegate* Delegate() const { return nativeDelegate_.get(); }

  void ReportEvent(const std::string& actionId, const Engine::NativeMap& parameters);
  std::string GetChannelName();
  std::string GetPkgType();
  std::string GetDeviceID();
  JObject GetDeviceInfo();
  void Login(const JObject& ext, Handler cb);
  void Logout();
  void Order(const JObject& info, Handler cb);
  void Restore(const JObject& info, Handler cb);
  void OpenUserCenter();
  void Quit();
  void OpenNativeView(const std::string& url);
  void Review();
  void MoreGame();
  void InitAds();
  bool IsVideoAdsReady(const std::string& placement);
  void ShowVideoAds(const std::string& placement, Handler start, Handler finish);
  void ShowInterAds(const std::string& placement, Handler start, Handler finish);
  void ShowBannerAds(const std::string& placement);
  void HideBannerAds();
  void ShowNativeAds(const std::string& placement, const std::string& info);
  void HideNativeAds();
  void ShowFloatAds(const std::string& placement, const std::string& info);
  void HideFloatAds();
  void InitLeaderboard();
  void ShowLeaderboard(const std::string& id);
  void ReportLeaderboard(const std::string& id, const std::string& score);
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void Vibrator(int duration, int amplitude);
  void ConnectSNS(const std::string& snsName, Handler cb);
  void LocalNotification(const std::string& title, const std::string& message, int64_t time, bool isRepeatDay);
  void CleanNotification();
  void UpdatePrice(const JObject& info);
  void Home();
  void CheckSubscription(const JObject& info, Handler cb);
  void ShowBoxAds(const std::string& placement, const std::string& info);
  void HideBoxAds();
  void CameraScan(Handler cb);
  void SavePhoto(Handler cb, const std::string& fileName, const std::vector<uint8_t>& image);
  void CheckCloudArchive(const std::string& fileName, Handler cb);
  void UploadCloudArchive(const std::string& fileName, Handler cb);
  void DownloadCloudArchive(const std::string& fileName, Handler cb);
  // Calls nothing on the host: answers {"Status": true} at once.
  void RequestTracking(Handler cb);

  // Shows an address as a QR code in TV mode; set by the dialogs' layer.
  static inline std::function<void(const std::string&)> ShowQRCode;

 private:
  Engine::NativeResult Call(const std::string& name, std::vector<Engine::NativeArg> args);
  std::string CallText(const std::string& name, std::vector<Engine::NativeArg> args = {});
  int Wrap(Handler cb);

  Engine::Component* owner_;
  std::shared_ptr<NativeDelegate> nativeDelegate_;
};
