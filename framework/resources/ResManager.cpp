/*
 * Decides for each resource path whether a downloaded pack or the built-in resource answers, and
 * does the same for scenes. ReadDownloadDir maps the file names in the download folder, and later
 * lookups use that map instead of the disk. Assets decoded from packs are cached by path, while
 * asynchronous callers for the same path or scene wait in one queue that is answered together.
 * Re-reading the folder raises folderGeneration_, which lets a pack load already under way notice
 * that its source may be out of date.
 */
#include "framework/resources/ResManager.h"

#include "engine/DataFolders.h"
#include "engine/FrameTask.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TimedSteps.h"

namespace OriPlugin::Update {
namespace fs = std::filesystem;

namespace {

ResManager* instance = nullptr;

// "A/B/C" gives "C", the entry name inside a pack; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// File names cannot hold a slash, so each one is replaced: "A/B/C" becomes "A_!_B_!_C".
std::string PackName(std::string_view path) {
  std::string name;
  for (char c : path) {
    if (c == '/') name += ResManager::DIR_SPLIT;
    else name += c;
  }
  return name;
}

}  // namespace

ResManager* ResManager::Ins() {
  if (!instance) {
    auto* object = Engine::GameObject::Create("ResManager(AUTO)");
    object->SetPersistent(true);
    object->SetNeverSaved(true);
    // Awake sets instance, so the return below relies on it having run by the time AddComponent
    // returns.
    object->AddComponent<ResManager>();
  }
  return instance;
}

std::string ResManager::FullDownloadDir() {
  return Engine::DataFolders::WritableData().string() + std::string(DOWNLOAD_DIR_NAME);
}

void ResManager::Awake() {
  instance = this;
  ReadDownloadDir();
  sceneLoadedSubscription_ =
      Engine::SceneManager::SceneLoaded().Subscribe([this](const std::string&) { OnSceneLoaded(); });
}

void ResManager::OnDestroy() {
  // A newer loader may have taken over instance, and that one must stay registered.
  if (instance == this) instance = nullptr;
  Engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void ResManager::ReadDownloadDir() {
  // Raised before anything is cleared, so that pack loads begun earlier do not put their asset
  // into the fresh cache.
  ++folderGeneration_;
  DownloadedFiles.clear();
  CachedObjects.clear();
  CachedSceneBundles.clear();
  const fs::path dir = FullDownloadDir();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec) Engine::Log::Error("Cannot create the download folder " + dir.string() + ": " + ec.message());
    // A folder that was missing has no files to map, so the map stays empty.
    return;
  }
  // Only regular files directly in the folder count. The key is the full file name, extension
  // included.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec)) DownloadedFiles[entry.path().filename().string()] = entry.path();
}

std::optional<fs::path> ResManager::PackFileFor(std::string_view path) const { return ReqFile(PackName(path)); }

std::optional<fs::path> ResManager::ReqFile(std::string_view name) const {
  auto found = DownloadedFiles.find(name);
  if (found == DownloadedFiles.end()) return std::nullopt;
  return found->second;
}

std::optional<AssetPack> ResManager::OpenPack(const fs::path& file) const {
  auto bytes = Engine::Resources::ReadFile(file);
  if (!bytes) {
    Engine::Log::Error("Cannot read the downloaded file " + file.string());
    return std::nullopt;
  }
  return AssetPack::Open(*bytes, file.string());
}

std::shared_ptr<Engine::Asset> ResManager::Load(std::string_view path, std::type_index kind) {
  if (auto cached = CachedObjects.find(path); cached != CachedObjects.end()) return cached->second;
  if (auto file = PackFileFor(path)) {
    // A pack replaces the built-in resource even when it lacks the asset.
    auto pack = OpenPack(*file);
    auto asset = pack ? pack->LoadAsset(LastPart(path), kind) : nullptr;
    if (asset) CachedObjects[std::string(path)] = asset;
    return asset;
  }
  // Built-in resources are not put into CachedObjects; only assets from packs are.
  return Engine::Resources::Load(path, kind);
}

void ResManager::LoadAsync(std::string_view path, std::type_index kind, AssetDone onDone) {
  if (auto cached = CachedObjects.find(path); cached != CachedObjects.end()) {
    if (onDone) onDone(cached->second);
    return;
  }
  // A load for this path is already running, so the caller just joins its queue and gets the same
  // answer.
  if (auto waiting = AsyncLoadingQueue.find(path); waiting != AsyncLoadingQueue.end()) {
    waiting->second.push_back(std::move(onDone));
    return;
  }
  const std::string key(path);
  // Queued before the load starts, so the callback is found even if the answer comes at once.
  AsyncLoadingQueue[key].push_back(std::move(onDone));
  if (auto file = PackFileFor(path)) return LoadPackAsync(key, kind, *file);
  Engine::Resources::LoadAsync(key, kind, [self = Engine::Ref<ResManager>(this), key](std::shared_ptr<Engine::Asset> asset) {
    if (self) self->AnswerWaiting(key, asset);
  });
}

// One asynchronous pack load: the bytes are read at once, the pack opens in
// one frame and the asset is taken from it in the next.
struct ResManager::PackLoad {
  std::string path;
  std::type_index kind;
  std::string packName;
  std::string origin;
  std::optional<std::string> bytes;
  // The value of folderGeneration_ when the load began.
  uint64_t generation;
  std::optional<AssetPack> pack;
  bool opened = false;
};

void ResManager::LoadPackAsync(const std::string& path, std::type_index kind, const fs::path& file) {
  auto load = std::make_shared<PackLoad>(PackLoad{path, kind, PackName(path), file.string(),
                                                  Engine::Resources::ReadFile(file), folderGeneration_, {}, false});
  if (!load->bytes) Engine::Log::Error("Cannot read the downloaded file " + load->origin);
  Engine::FrameTasks::Start(this, [this, load] {
    if (!load->opened) {
      load->opened = true;
      if (load->bytes) load->pack = AssetPack::Open(*load->bytes, load->origin);
      // The pack holds its own copies of the entries, so the raw bytes can be freed before the
      // next frame.
      load->bytes.reset();
      return false;
    }
    auto asset = load->pack ? load->pack->LoadAsset(LastPart(load->path), load->kind) : nullptr;
    load->pack.reset();
    // After a re-read the asset is not cached. It is still handed out if a pack file of that name
    // is listed, otherwise the callers get none.
    if (load->generation != folderGeneration_) {
      // The folder was re-read meanwhile: the answer stands only while its pack does.
      if (!ReqFile(load->packName)) asset = nullptr;
    } else if (asset && !CachedObjects.contains(load->path)) {
      // An asset cached meanwhile, for example by a blocking Load of the same path, is kept
      // instead of being replaced.
      CachedObjects[load->path] = asset;
    }
    AnswerWaiting(load->path, asset);
    return true;
  });
}

void ResManager::AnswerWaiting(const std::string& path, const std::shared_ptr<Engine::Asset>& asset) {
  // The queue is taken out of the map before any callback runs. A callback that asks for the same
  // path again then starts a new load instead of growing the list being walked.
  auto waiting = AsyncLoadingQueue.extract(path);
  if (waiting.empty()) return;
  for (auto& onDone : waiting.mapped())
    if (onDone) onDone(asset);
}

bool ResManager::CanLoadScene(const std::string& name) const {
  return CachedSceneBundles.contains(name) || Engine::SceneManager::HasScene(name);
}

void ResManager::HoldScenePack(const std::string& name, std::optional<AssetPack> pack) {
  if (!pack || CachedSceneBundles.contains(name)) return;
  for (const auto& scene : pack->GetAllScenePaths()) {
    // The pack is held only if it contains the wanted scene: "Menu.scene" has the stem "Menu" and
    // matches the name "Menu".
    if (fs::path(scene).stem() == name) {
      CachedSceneBundles[name] = std::make_shared<AssetPack>(std::move(*pack));
      return;
    }
  }
}

// A pack that is missing, unreadable or without the scene is no failure by itself; the scene may
// still be one the engine knows.
bool ResManager::ReqScene(const std::string& name) {
  if (!CachedSceneBundles.contains(name))
    if (auto file = ReqFile(name)) HoldScenePack(name, OpenPack(*file));
  return CanLoadScene(name);
}

void ResManager::ReqSceneAsync(const std::string& name, SceneDone onDone) {
  const auto file = ReqFile(name);
  if (CachedSceneBundles.contains(name) || !file) {
    if (onDone) onDone(CanLoadScene(name));
    return;
  }
  auto& waiting = AsyncLoadingSceneQueue[name];
  waiting.push_back(std::move(onDone));
  // More than one waiting caller means the first has already started the load.
  if (waiting.size() > 1) return;
  auto bytes = std::make_shared<std::optional<std::string>>(Engine::Resources::ReadFile(*file));
  Engine::FrameTasks::Start(this, [this, name, bytes, origin = file->string()] {
    if (*bytes) HoldScenePack(name, AssetPack::Open(**bytes, origin));
    // Callers are answered even when the file could not be read or parsed, so that none is left
    // waiting.
    AnswerScene(name);
    return true;
  });
}

void ResManager::AnswerScene(const std::string& name) {
  auto waiting = AsyncLoadingSceneQueue.extract(name);
  if (waiting.empty()) return;
  // Worked out once before the callbacks, so every waiting caller gets the same answer whatever
  // the others do.
  const bool canLoad = CanLoadScene(name);
  for (auto& onDone : waiting.mapped())
    if (onDone) onDone(canLoad);
}

void ResManager::OnSceneLoaded() {
  // The entry bytes are freed right away, but the map entries and cached assets stay for one more
  // frame. Until then the scene names still count as loadable and cached paths are still served.
  for (auto& [name, pack] : CachedSceneBundles) pack->Unload();
  Engine::Steps::WaitFrames(this, 1, [this] {
    CachedObjects.clear();
    CachedSceneBundles.clear();
  });
}

}  // namespace OriPlugin::Update
