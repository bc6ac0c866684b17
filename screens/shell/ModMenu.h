#pragma once
// The root of the menu scene and its main screen stack: it starts the game
// (language, text tables, the client, TV focus, the update manager), opens
// the main menu once the client has started, checks for updates and restarts
// the game when a downloaded patch is stored and the main menu shows. Every
// screen opens on it and closes through it; in TV mode each group it makes
// is a focus scope of its own.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/update/IUpdateListener.h"
#include "ui/stack/UIMod.h"

namespace Engine {
class GameObject;
}
namespace OriPlugin::Update {
class UpdateManager;
}

namespace Shell {

class ModMenu : public OriUI::UIMod<ModMenu>, public OriPlugin::Update::IUpdateListener {
 public:
  // Checks are spaced by at least this many seconds after a passed one.
  static constexpr int64_t kCheckSpacing = 10'800;

  // The language asked for on the command line: it wins over the stored one.
  static inline std::optional<OriPlugin::Localization::LanguageEnum> LanguageOption;

  // Set by the scene on its root stack: that one starts the game; a plain
  // stack (a test scene) only holds screens.
  bool sceneRoot = false;
  // The start-up cover, destroyed once the client has started.
  Engine::GameObject* loading = nullptr;
  // 0 no patch; 1 a patch is downloading; 2 a stored patch awaits the restart.
  int hasPatch = 0;
  // Unix seconds of the last passed check; kept across restarts.
  static inline int64_t passUpdateTime = 0;

  void OnUIGroupCreated(OriUI::UIGroup& group) override;

  void CheckUpdateIfNeed();
  void RestartIfUpdate();

  void OnPassUpdate() override;
  void OnFindMainUpdate(const std::string& info) override;
  void OnFindPatchUpdate(const std::string& info, float size) override;
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override {}
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}
  void OnError(const std::string& error) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnClientInited();
  void AskMergeAccount();

  // The manager this root listens to; it may go first on a restart.
  Engine::Ref<OriPlugin::Update::UpdateManager> updates_;
};

// The scene's second stack, above the main one: the toast, the busy
// indicator and the black cover live under it.
class ModTip : public OriUI::UIMod<ModTip> {};

}  // namespace Shell
