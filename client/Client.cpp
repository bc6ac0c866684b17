/*
 * Builds the modules, starts them in sequence and takes them down again. Create makes the
 * persistent object and publishes the instance; Init then adds the modules, and AsyncExt starts
 * the next one when the last calls back. Ready follows once all have done so. RestartGame destroys
 * the whole object tree and leaves the menu load to a frame task, which does not depend on any
 * client.
 */
#include "client/Client.h"

#include "client/AsyncExt.h"
#include "client/ClientServices.h"
#include "client/KBPassService.h"
#include "engine/FrameTask.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Camera.h"

namespace {

constexpr const char* kMenuScene = "Menu";

// Loads the menu on the engine's own scheduler (the client that asked is
// gone by then) and removes the black camera once the load has run.
void LoadMenuBehind(Engine::Ref<Engine::GameObject> tempCamera) {
  bool requested = false;
  Engine::FrameTasks::Start(nullptr, [tempCamera, requested]() mutable {
    // The first run requests the scene and returns false to be run again; the next removes the
    // camera and ends the task. If LoadScene refuses, the camera goes in the same run.
    if (!requested) {
      requested = true;
      if (Engine::SceneManager::LoadScene(kMenuScene)) return false;
    }
    if (Engine::GameObject* camera = tempCamera.Get()) {
      if (auto* component = camera->GetComponent<Engine::Camera>()) component->SetEnabled(false);
      Engine::Object::Destroy(camera);
    }
    return true;
  });
}

}  // namespace

Client::Client() : Config(ClientConfig::Load()) {}

Client::~Client() {
  // The pointer is cleared only if it is still this client's, so a late destruction cannot unset a
  // newer instance.
  if (ins_ == this) ins_ = nullptr;
}

Client* Client::Create() {
  Engine::GameObject* object = Engine::GameObject::Create("Client");
  object->SetPersistent(true);
  ins_ = object->AddComponent<Client>();
  return ins_;
}

void Client::Init(Action cb) {
  Engine::Log::Info("客户端开始初始化");
  AddModules();
  AsyncExt::ForEachAsync<BaseModule*>(
      modList, [](BaseModule* const& module, std::function<void()> next) { module->Init(std::move(next)); },
      [this, cb] {
        for (BaseModule* module : modList) module->Ready();
        Engine::Log::Info("客户端初始化结束");
        // Inited is set after cb returns, so IsInited() is still false inside cb.
        if (cb) cb();
        Inited = true;
      });
}

// Component modules belong to the game object, the others to owned_. modList holds plain pointers
// to both kinds, in the order in which they are started and destroyed.
template <class T, class... Args>
void Client::AddModule(T*& mod, Args&&... args) {
  if constexpr (std::is_base_of_v<Engine::Component, T>) {
    mod = gameObject()->AddComponent<T>(std::forward<Args>(args)...);
  } else {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    mod = made.get();
    owned_.push_back(std::move(made));
  }
  modList.push_back(mod);
}

void Client::AddModules() {
  // The player module, made later in the order, is the purchases' wallet.
  auto wallet = [this]() -> IPlayerWallet* { return Player; };
  // KibuPass is static, so a service already set, for example before a restart, is kept.
  if (!LoginModule::KibuPass) LoginModule::KibuPass = std::make_shared<KBPassService>();
  // Native comes first because later constructors dereference it, and Network precedes Player and
  // Friend for the same reason. Moving a line also changes the start order.
  AddModule(Native, this);
  AddModule(Event);
  AddModule(Ads, *Native, *Config, wallet);
  AddModule(Analytcs, *Config, *Native);
  AddModule(Script);
  AddModule(Network, *this);
  AddModule(Login, *this);
  AddModule(IAP, *Native, *Config, wallet);
  AddModule(Notification, *Native);
  AddModule(WordFilter);
  AddModule(Player, *Network);
  AddModule(Friend, *Network);
  // This link is made afterwards because Ads is created before Player exists.
  Player->Ads = &Ads->Rewarded();
  services_ = std::make_unique<ClientServices>(*this);
}

void Client::Destroy() { Engine::Object::Destroy(gameObject()); }

void Client::OnDestroy() {
  // Modules are told to end while the core's services are still published; those are withdrawn
  // afterwards.
  for (BaseModule* module : modList) module->Destroy();
  services_.reset();
  if (ins_ == this) ins_ = nullptr;
}

void Client::OnApplicationPause(bool paused) {
  // Before start-up has ended both notices are ignored.
  if (!IsInited()) return;
  if (paused) Notification->Register();
  else Notification->Clean();
}

void Client::RestartGame() {
  // Roots of the scene go first, then the persistent ones, among them the client's own object.
  for (Engine::GameObject* root : Engine::World::RootObjects())
    if (!root->Persistent()) Engine::Object::Destroy(root);
  for (Engine::GameObject* root : Engine::World::RootObjects()) {
    if (!root->Persistent()) continue;
    Engine::Log::Info("RestartGame destroys " + root->Name());
    Engine::Object::Destroy(root);
  }
  // Created after both passes, which would otherwise destroy it as well.
  Engine::GameObject* tempCamera = Engine::GameObject::Create("TempCamear");
  tempCamera->SetPersistent(true);
  tempCamera->AddComponent<Engine::Camera>();
  LoadMenuBehind(tempCamera);
}
