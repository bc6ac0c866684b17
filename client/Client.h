#pragma once
// The one persistent object of the game: it owns the configuration and the
// twelve client modules, starts them in a fixed order one at a time, tells
// them when all are ready, forwards pause and resume, destroys them with
// itself and restarts the whole game on request.
#include <memory>
#include <type_traits>
#include <vector>

#include "client/AdsModule.h"
#include "client/AnalytcsModule.h"
#include "client/BaseModule.h"
#include "client/ClientConfig.h"
#include "client/EventModule.h"
#include "client/FriendModule.h"
#include "client/IAPModule.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/NetworkModule.h"
#include "client/NotificationModule.h"
#include "client/PlayerModule.h"
#include "client/ScriptModule.h"
#include "client/WordFilterModule.h"
#include "core/services/IClient.h"
#include "engine/Component.h"

class ClientServices;

class Client : public Engine::Component {
 public:
  using Action = BaseModule::Action;

  Client();
  ~Client() override;

  // The running client; none before the first Create and after it is destroyed.
  static Client* Ins() { return ins_; }
  static bool IsInited() { return ins_ && ins_->Inited; }
  // Makes the persistent object "Client" with this component.
  static Client* Create();
  // Tears the running game down and loads the scene "Menu" again.
  static void RestartGame();

  void Init(Action cb);
  void Destroy();

  bool Inited = false;
  std::vector<BaseModule*> modList;
  std::unique_ptr<ClientConfig> Config;

  NativeModule* Native = nullptr;
  EventModule* Event = nullptr;
  AdsModule* Ads = nullptr;
  AnalytcsModule* Analytcs = nullptr;
  ScriptModule* Script = nullptr;
  NetworkModule* Network = nullptr;
  LoginModule* Login = nullptr;
  IAPModule* IAP = nullptr;
  NotificationModule* Notification = nullptr;
  WordFilterModule* WordFilter = nullptr;
  PlayerModule* Player = nullptr;
  FriendModule* Friend = nullptr;

 protected:
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void AddModules();
  template <class T, class... Args>
  void AddModule(T*& mod, Args&&... args);

  std::vector<std::unique_ptr<BaseModule>> owned_;
  // The core's view of the modules, published once they all exist.
  std::unique_ptr<ClientServices> services_;
  static inline Client* ins_ = nullptr;
};
