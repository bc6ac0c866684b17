#include "framework/update/UpdateManager.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WWWForm.h"
#include "engine/web/WebRequest.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/UResources.h"
#include "framework/update/PatchFiles.h"

namespace OriPlugin::Update {
namespace fs = std::filesystem;
using Data::Json::JObject;
using Data::Json::JToken;
using Http::HttpManager;

namespace {

UpdateManager* instance = nullptr;

fs::path DownloadDir() { return ResManager::FullDownloadDir(); }

bool IsHttps(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

}  // namespace

// One run of the download chain: what it applies, from where, and the level
// it records once every patch is in.
struct UpdateManager::Chain {
  PatchDic patches;
  std::optional<std::string> pattern;
  int32_t patchVersion = 0;
  size_t next = 0;
  std::shared_ptr<Http::HttpRequest> request;

  int Current() const { return static_cast<int>(next) + 1; }
  int Total() const { return static_cast<int>(patches.size()); }
};

UpdateManager* UpdateManager::Ins() {
  if (!instance) {
    auto* object = Engine::GameObject::Create("UpdateManager(AUTO)");
    object->SetPersistent(true);
    object->SetNeverSaved(true);
    object->AddComponent<UpdateManager>();
  }
  return instance;
}

std::string UpdateManager::Full_Index_File_Path() { return ResManager::FullDownloadDir() + std::string(INDEX_FILE_NAME); }

void UpdateManager::Awake() { instance = this; }

void UpdateManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (chain_ && chain_->request) chain_->request->Abort();
  chain_.reset();
}

std::optional<fs::path> UpdateManager::FileOf(std::string_view name) const { return UResources::ReqFile(name); }

void UpdateManager::Init(int32_t versionCode) {
  VersionCode = versionCode;
  // A running chain's index is the stored one (written after every patch),
  // and the loader may not list its file yet: a reload would lose records.
  if (chain_) return;
  if (auto file = FileOf(INDEX_FILE_NAME)) {
    _patchIndexLocal = PatchIndex::ReadFromFile(*file, versionCode);
    if (_patchIndexLocal && _patchIndexLocal->Version == VersionCode) return;
    // Another build's patches (or an index nobody can read) must not be used.
    WipeDownloads();
  }
  _patchIndexLocal = PatchIndex();
  // Stamped with this build, so that an interrupted first update keeps the
  // patches it verified at the next start.
  _patchIndexLocal->Version = VersionCode;
}

void UpdateManager::WipeDownloads() {
  ResManager* loader = ResManager::Ins();
  std::error_code ec;
  for (const auto& [name, file] : loader->DownloadedFiles) {
    if (!fs::remove(file, ec) && ec) Engine::Log::Error("[Update] cannot delete " + file.string() + ": " + ec.message());
  }
  loader->ReadDownloadDir();
}

void UpdateManager::CheckUpdate(std::string url, JObject customData, IUpdateListener* listener) {
  CheckUpdateUrl = std::move(url);
  CustomData = std::move(customData);
  Listener = listener;
  CheckUpdate();
}

void UpdateManager::CheckUpdate() {
  Init(VersionCode);
  JObject p;
  p.Add("version", VersionCode);
  p.Add("patchVersion", _patchIndexLocal->PatchVersion);
  if (CustomData.IsObject())
    for (const JToken& member : CustomData) p.Add(member.Name(), member.Copy());
  Engine::WWWForm form;
  form.AddField("P", p.ToString());
  ++checksInFlight_;
  auto request = HttpManager::Post(
      CheckUpdateUrl, form,
      [self = Engine::Ref<UpdateManager>(this)](const std::optional<std::string>& error,
                                                std::shared_ptr<Engine::WebRequest> www) {
        if (self) self->OnCheckReply(error, *www);
      },
      {}, 0);
  request->StallLimit = STALL_LIMIT;
}

void UpdateManager::OnCheckReply(const std::optional<std::string>& error, const Engine::WebRequest& www) {
  --checksInFlight_;
  if (error) return Notify([&](IUpdateListener& l) { l.OnError(*error); });
  JToken parsed;
  try {
    parsed = JToken::Parse(www.Text());
  } catch (const std::exception&) {
  }
  if (!parsed.IsObject()) return Notify([](IUpdateListener& l) { l.OnError("the update reply is not a JSON object"); });
  const JObject reply = parsed.AsObject();
  if (const JToken e = reply["E"]; e.IsString()) return Notify([&](IUpdateListener& l) { l.OnError(e.AsString()); });
  OnReply(reply);
}

void UpdateManager::OnReply(const JObject& reply) {
  const JToken given = reply["P"];
  const JObject p = given.IsObject() ? given.AsObject() : JObject();
  _updateType = static_cast<UpdateType>(p["Type"].OptInt(0));
  switch (_updateType) {
    case UpdateType::Patch: {
      _patchIndexNew = PatchIndex(VersionCode, p);
      const std::string info = _patchIndexNew->PatchInfo.value_or("");
      const float size = _patchIndexNew->TotalPatchSize();
      return Notify([&](IUpdateListener& l) { l.OnFindPatchUpdate(info, size); });
    }
    case UpdateType::MainPak: {
      _mainPakIndexFromServer = MainPakIndex(VersionCode, p);
      const std::string info = _mainPakIndexFromServer->Info;
      return Notify([&](IUpdateListener& l) { l.OnFindMainUpdate(info); });
    }
    case UpdateType::NoUpdate:
      _patchIndexNew = PatchIndex(VersionCode, p);
      Notify([](IUpdateListener& l) { l.OnVerifyStart(); });
      return Verify();
  }
}

void UpdateManager::Verify() {
  PatchDic failed = _patchIndexLocal->VerifyPatches([this](std::string_view name) { return FileOf(name); });
  if (failed.empty()) {
    Notify([](IUpdateListener& l) { l.OnVerifySuccess(); });
    return Notify([](IUpdateListener& l) { l.OnPassUpdate(); });
  }
  _patchIndexNew->SetNewPatches(std::move(failed));
  const std::string info = _patchIndexNew->PatchInfo.value_or("");
  const float size = _patchIndexNew->TotalPatchSize();
  // The listener may run a whole chain (and a new check) in here.
  Notify([&](IUpdateListener& l) { l.OnFindPatchUpdate(info, size); });
  Notify([](IUpdateListener& l) { l.OnVerifyFail(); });
}

void UpdateManager::GotoPatchUpdate() {
  if (chain_) {
    Engine::Log::Warning("[Update] a download chain is already running; the new one is ignored");
    return;
  }
  if (!_patchIndexNew || !_patchIndexLocal) return;
  auto chain = std::make_shared<Chain>();
  chain->patches = _updateType == UpdateType::NoUpdate ? _patchIndexNew->Patches()
                                                       : PatchIndex::FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew);
  chain->pattern = _patchIndexNew->PatchBaseURL;
  chain->patchVersion = _patchIndexNew->PatchVersion;
  chain_ = std::move(chain);
  DownloadPatch();
}

void UpdateManager::DownloadPatch() {
  // Withdrawals are applied in this loop; a fetch continues it from its answer.
  const std::shared_ptr<Chain> chain = chain_;
  while (chain_ == chain && chain->next < chain->patches.size()) {
    // Copies: a listener or a failure may end the chain under us.
    const auto [name, patch] = chain->patches.at(chain->next);
    if (auto refusal = PatchFiles::NameRefusal(name, DownloadDir())) return FailChain(*refusal);
    if (!patch.NeedDelete()) return Fetch(name, patch);
    Withdraw(name, patch);
  }
  if (chain_ == chain) FinishChain();
}

void UpdateManager::Withdraw(const std::string& name, const Patch& patch) {
  if (auto file = FileOf(name)) {
    std::error_code ec;
    fs::remove(*file, ec);
    if (ec) return FailChain("cannot delete " + file->string() + ": " + ec.message());
  }
  Applied(name, patch);
}

bool UpdateManager::Applied(const std::string& name, const Patch& patch) {
  const std::shared_ptr<Chain> chain = chain_;
  Notify([&](IUpdateListener& l) { l.OnPatchDownloadProgress(name, 1, chain->Current(), chain->Total()); });
  if (chain_ != chain || !Record(name, patch)) return false;
  ++chain->next;
  return true;
}

void UpdateManager::Fetch(const std::string& name, const Patch& patch) {
  if (!chain_->pattern) return FailChain("no patch address");
  auto www = std::make_shared<Engine::WebRequest>(PatchFiles::PatchAddress(*chain_->pattern, name, patch.Version),
                                                  std::chrono::milliseconds(0));
  www->SetDownloadFile(DownloadDir() / PatchFiles::DOWNLOAD_TEMP_NAME);
  const std::weak_ptr<Chain> chain = chain_;
  auto onDone = [self = Engine::Ref<UpdateManager>(this), chain, name, patch](
                    const std::optional<std::string>& error, std::shared_ptr<Engine::WebRequest>) {
    // Copies: the chain may let go of this request (and this closure) inside.
    const std::string fetched = name;
    const Patch record = patch;
    if (self && self->chain_ && self->chain_ == chain.lock()) self->OnFetched(error, fetched, record);
  };
  // Reports stop with the answer, which gives the last one itself: the
  // queue's own last report would come after the next patch has begun.
  auto onProgress = [self = Engine::Ref<UpdateManager>(this), transfer = std::weak_ptr<Engine::WebRequest>(www), name,
                     current = chain_->Current(), total = chain_->Total()](float progress) {
    const auto running = transfer.lock();
    if (!self || !running || running->IsDone()) return;
    self->Notify([&](IUpdateListener& l) { l.OnPatchDownloadProgress(name, progress, current, total); });
  };
  chain_->request = HttpManager::Send(std::move(www), std::move(onDone), std::move(onProgress), 0);
  chain_->request->StallLimit = STALL_LIMIT;
}

void UpdateManager::OnFetched(const std::optional<std::string>& error, const std::string& name, const Patch& patch) {
  const fs::path temp = DownloadDir() / PatchFiles::DOWNLOAD_TEMP_NAME;
  std::error_code ec;
  if (error) {
    fs::remove(temp, ec);
    return FailChain(*error);
  }
  if (!PatchFiles::Matches(temp, patch.MD5)) {
    fs::remove(temp, ec);
    return FailChain("patch \"" + name + "\" does not match its digest");
  }
  fs::rename(temp, DownloadDir() / name, ec);
  if (ec) {
    fs::remove(temp, ec);
    return FailChain("cannot store patch \"" + name + "\": " + ec.message());
  }
  if (Applied(name, patch)) DownloadPatch();
}

bool UpdateManager::Record(const std::string& name, const Patch& patch) {
  _patchIndexLocal->UpdatePatch(name, patch);
  if (_patchIndexLocal->WriteToFile(Full_Index_File_Path())) return true;
  FailChain("cannot write the patch index");
  return false;
}

void UpdateManager::FinishChain() {
  const int32_t patchVersion = chain_->patchVersion;
  chain_.reset();
  _patchIndexLocal->Version = VersionCode;
  _patchIndexLocal->PatchVersion = patchVersion;
  if (!_patchIndexLocal->WriteToFile(Full_Index_File_Path()))
    return Notify([](IUpdateListener& l) { l.OnPatchDownloadFail("cannot write the patch index"); });
  ResManager::Ins()->ReadDownloadDir();
  Notify([](IUpdateListener& l) { l.OnPatchDownloadFinish(); });
  CheckUpdate();
}

void UpdateManager::FailChain(const std::string& error) {
  chain_.reset();
  Engine::Log::Error("[Update] patch download failed: " + error);
  Notify([&](IUpdateListener& l) { l.OnPatchDownloadFail(error); });
}

void UpdateManager::GoToMainUpdate() {
  if (!_mainPakIndexFromServer) return;
  const std::string& url = _mainPakIndexFromServer->URL;
  if (!IsHttps(url)) return Notify([&](IUpdateListener& l) { l.OnError("the package address is not https: " + url); });
  Engine::Application::OpenURL(url);
}

}  // namespace OriPlugin::Update
