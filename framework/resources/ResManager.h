#pragma once
// The loader object behind UResources: downloaded asset packs in the
// download folder silently replace the built-in resources of the same path,
// assets taken from packs are cached until the next scene load, concurrent
// asynchronous loads of one path share one load, files of the read-only
// data folder are read (or their downloaded replacements), and images
// fetched by URL are kept in a small file cache.
//
// Naming in the download folder (shared with the update check and the patch
// server): a resource at "UI/MainBoard" is replaced by the pack file
// "UI_!_MainBoard" holding an entry "MainBoard"; a scene s by the pack file s;
// a read-only data file "language.txt" by the file "language".
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "framework/resources/AssetPack.h"

namespace Engine {
class WebRequest;
}

namespace OriPlugin::Update {

class ResManager : public Engine::Component {
 public:
  using AssetDone = std::function<void(std::shared_ptr<Engine::Asset>)>;
  using SceneDone = std::function<void(bool)>;
  using RequestDone = std::function<void(std::shared_ptr<Engine::WebRequest>)>;

  static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
  static constexpr std::string_view DIR_SPLIT = "_!_";
  // The blocking reads give up after this, as the HTTP queue's requests do.
  static constexpr std::chrono::milliseconds kBlockingTimeOut{20000};

  // The loader, created on first use on a persistent object of its own.
  static ResManager* Ins();
  // The writable data folder followed by "/Update/".
  static std::string FullDownloadDir();

  // Maps the download folder again (creating it when missing) and drops
  // every cached asset and held scene pack. Loads in flight keep their
  // callers; they are answered when their load ends.
  void ReadDownloadDir();

  std::shared_ptr<Engine::Asset> Load(std::string_view path, std::type_index kind);
  void LoadAsync(std::string_view path, std::type_index kind, AssetDone onDone);

  bool ReqScene(const std::string& name);
  void ReqSceneAsync(const std::string& name, SceneDone onDone);

  // Read-only data files; the request is finished (maybe with an error).
  std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(std::string_view path);
  void LoadStreamingAssetAsync(std::string_view path, RequestDone onDone);
  // The read-only data file's location ("file://..." or a packaged location).
  std::string StreamingAssetLocation(std::string_view path) const;

  // The downloaded file of exactly that file name.
  std::optional<std::filesystem::path> ReqFile(std::string_view name) const;

  // URL file cache. Only http and https addresses are fetched; a cached
  // file is served instead of the address once it is stored.
  std::shared_ptr<Engine::WebRequest> LoadAsset(const std::string& prefix, const std::string& url);
  void LoadAssetAsync(const std::string& prefix, const std::string& url, RequestDone onDone);
  bool SaveAsset(const std::string& prefix, const std::string& url, const Engine::WebRequest* request);
  bool RemoveAsset(const std::string& prefix, const std::string& url);
  // prefix followed by the decimal URL hash.
  static std::string CacheFile(const std::string& prefix, const std::string& url);

  std::map<std::string, std::filesystem::path, std::less<>> DownloadedFiles;
  std::map<std::string, std::shared_ptr<Engine::Asset>, std::less<>> CachedObjects;
  std::map<std::string, std::shared_ptr<AssetPack>, std::less<>> CachedSceneBundles;
  std::map<std::string, std::vector<AssetDone>, std::less<>> AsyncLoadingQueue;
  std::map<std::string, std::vector<SceneDone>, std::less<>> AsyncLoadingSceneQueue;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct PackLoad;

  std::optional<std::filesystem::path> PackFileFor(std::string_view path) const;
  std::optional<AssetPack> OpenPack(const std::filesystem::path& file) const;
  void LoadPackAsync(const std::string& path, std::type_index kind, const std::filesystem::path& file);
  void AnswerWaiting(const std::string& path, const std::shared_ptr<Engine::Asset>& asset);
  void HoldScenePack(const std::string& name, std::optional<AssetPack> pack);
  bool CanLoadScene(const std::string& name) const;
  void AnswerScene(const std::string& name);
  void OnSceneLoaded();
  std::shared_ptr<Engine::WebRequest> StartAssetRequest(const std::string& prefix, const std::string& url,
                                                        bool& fromCache) const;
  void RunUntilDone(std::shared_ptr<Engine::WebRequest> request, RequestDone onDone);

  uint64_t sceneLoadedSubscription_ = 0;
  // Counts re-reads of the download folder, so that a load that began
  // before one can tell.
  uint64_t folderGeneration_ = 0;
};

}  // namespace OriPlugin::Update
