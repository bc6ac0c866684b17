#pragma once
// Asks the update service whether this build is current and keeps the
// resource patches of the download folder in step with it: learns of a
// whole-package release, fetches new or changed patches one at a time,
// deletes withdrawn ones, keeps the local index ".patchIndex" and checks the
// stored files against it. Every step is reported to one IUpdateListener.
//
// A patch is fetched into a temporary file of the download folder and goes
// live (renamed into place, recorded in the index) only once its MD5 matches
// its record; names from the service become file names only when they are
// one plain component inside the folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "framework/json/JObject.h"
#include "framework/update/IUpdateListener.h"
#include "framework/update/MainPakIndex.h"
#include "framework/update/PatchFiles.h"
#include "framework/update/PatchIndex.h"

namespace Engine {
class WebRequest;
}

namespace OriPlugin::Update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

class UpdateManager : public Engine::Component {
 public:
  static constexpr std::string_view INDEX_FILE_NAME = PatchFiles::INDEX_FILE_NAME;
  // A check or a download that moves no byte for this long fails.
  static constexpr float STALL_LIMIT = 60;

  // The manager, created on first use on a persistent object of its own.
  static UpdateManager* Ins();
  // The download folder followed by ".patchIndex".
  static std::string Full_Index_File_Path();

  int32_t VersionCode = 0;
  std::string CheckUpdateUrl;
  Data::Json::JObject CustomData = nullptr;
  IUpdateListener* Listener = nullptr;

  // Stores the version code and loads the local index; an index of another
  // build (or one that cannot be read) wipes the download folder. While a
  // chain runs, its index stays.
  void Init(int32_t versionCode);
  void CheckUpdate(std::string url, Data::Json::JObject customData, IUpdateListener* listener);
  void CheckUpdate();
  // Starts the download chain; ignored while one runs.
  void GotoPatchUpdate();
  // Opens the whole-package release's address (https only).
  void GoToMainUpdate();

  // The local index's patch level: -1 before the first Init.
  int32_t PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }

  // Whether a check or a download chain is under way, so that the menu root
  // can space its checks around them.
  bool IsChecking() const { return checksInFlight_ > 0; }
  bool IsDownloading() const { return chain_ != nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Chain;

  void OnCheckReply(const std::optional<std::string>& error, const Engine::WebRequest& www);
  void OnReply(const Data::Json::JObject& reply);
  void Verify();
  void DownloadPatch();
  void Withdraw(const std::string& name, const Patch& patch);
  void Fetch(const std::string& name, const Patch& patch);
  void OnFetched(const std::optional<std::string>& error, const std::string& name, const Patch& patch);
  // A patch is in place: its last progress report, its record, the next one.
  bool Applied(const std::string& name, const Patch& patch);
  bool Record(const std::string& name, const Patch& patch);
  void FinishChain();
  void FailChain(const std::string& error);
  void WipeDownloads();
  std::optional<std::filesystem::path> FileOf(std::string_view name) const;
  template <class Event>
  void Notify(const Event& event) const {
    if (Listener) event(*Listener);
  }

  std::optional<PatchIndex> _patchIndexLocal;
  std::optional<PatchIndex> _patchIndexNew;
  std::optional<MainPakIndex> _mainPakIndexFromServer;
  UpdateType _updateType = UpdateType::NoUpdate;
  std::shared_ptr<Chain> chain_;
  // Checks may overlap (a resume during a chain); each answer ends one.
  int checksInFlight_ = 0;
};

}  // namespace OriPlugin::Update
