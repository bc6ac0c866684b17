#pragma once
// The host application of the desktop game, behind the native bridge. It
// keeps a device id in the data folder, reports the desktop package type and
// device, quits through the engine and opens https pages in the system
// browser. Payments, host log-in, adverts, rankings, sharing and the other
// phone services do not exist here: such calls log that they are not
// available, and their callbacks get an answer that is no JSON object.
#include <functional>
#include <memory>
#include <string>

#include "engine/native/NativeHost.h"

namespace Engine {

class DesktopHost : public INativeHost, public INativeBridge, public std::enable_shared_from_this<DesktopHost> {
 public:
  static constexpr const char* kBridgeClass = "com.vedida.gomoku.DesktopBridge";
  static constexpr const char* kCallbackInterface = "com.vedida.gomoku.NativeCallback";
  static constexpr const char* kNotAvailable = "not available on this platform";
  // Its package type and channel name.
  static constexpr const char* kPkgType = "desktop";

  using OpenBrowser = std::function<void(const std::string& url)>;

  // openBrowser defaults to the desktop's "xdg-open", started without a shell.
  explicit DesktopHost(OpenBrowser openBrowser = {});
  // Registers a new desktop host under the application's host class name.
  static std::shared_ptr<DesktopHost> Install();

  void LoadAll() override {}
  std::string GetV(int which) override;
  std::string GetFunc(const std::string& bridgeClass, int id) override;
  std::shared_ptr<INativeBridge> CallStatic(const std::string& bridgeClass, const std::string& method) override;
  NativeResult Call(const std::string& method, const std::vector<NativeArg>& args) override;

 private:
  std::string DeviceId() const;
  void Answer(int callbackId, const std::string& content) const;
  void NotAvailable(const std::string& method, const std::vector<NativeArg>& args) const;
  void OpenPage(const std::string& url) const;

  OpenBrowser openBrowser_;
  std::shared_ptr<INativeCallbackProxy> proxy_;
};

}  // namespace Engine
