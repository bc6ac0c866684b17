// The loader's file reads: the read-only data folder and the URL file cache.
#include <fstream>

#include "engine/DataFolders.h"
#include "engine/FrameTask.h"
#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/UrlHash.h"

namespace OriPlugin::Update {
namespace fs = std::filesystem;
using Engine::WebRequest;

namespace {

// Sends the request without waiting. The caller must either block in Wait or poll it through
// RunUntilDone.
std::shared_ptr<WebRequest> Started(std::string url) {
  auto request = std::make_shared<WebRequest>(std::move(url), ResManager::kBlockingTimeOut);
  request->Send();
  return request;
}

// A folder, or a file whose state cannot be read, counts as absent.
bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// False also when there was nothing to remove, which is why RemoveAsset checks for the file first.
bool Remove(const fs::path& file) {
  std::error_code ec;
  return fs::remove(file, ec) && !ec;
}

// Writes through a temporary file and a rename, so that a failed write
// never leaves a truncated file behind for later loads to serve.
bool WriteWhole(const fs::path& file, const std::string& bytes, std::string& failure) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    failure = "cannot create " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  fs::path part = file;
  // The temporary file sits beside the target, so the rename stays within one folder.
  part += ".part";
  {
    // The inner block closes the stream before the file is renamed or removed.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) failure = "cannot write " + part.string();
  }
  // The message doubles as the success flag, so failure must be empty when this function is
  // called.
  if (failure.empty()) fs::rename(part, file, ec);
  if (failure.empty() && ec) failure = "cannot rename " + part.string() + ": " + ec.message();
  if (failure.empty()) return true;
  Remove(part);
  return false;
}

// A cached image that no longer decodes is dropped and fetched again.
bool UsableCacheAnswer(WebRequest& request) { return request.Error().empty() && request.Texture() != nullptr; }

}  // namespace

std::string ResManager::StreamingAssetLocation(std::string_view path) const {
  // Only the stem counts, so "texts/language.txt" is replaced by a downloaded file named
  // "language"; the folder part is ignored.
  if (auto replaced = ReqFile(fs::path(path).stem().string())) return WebRequest::FileUrl(replaced->string());
  std::string location = (Engine::DataFolders::ReadOnlyData() / fs::path(path)).string();
  // A location that already has a scheme is used as it is; a plain path is turned into a file URL.
  if (location.find("://") != std::string::npos) return location;
  return WebRequest::FileUrl(location);
}

std::shared_ptr<WebRequest> ResManager::LoadStreamingAsset(std::string_view path) {
  auto request = Started(StreamingAssetLocation(path));
  request->Wait();
  return request;
}

void ResManager::LoadStreamingAssetAsync(std::string_view path, RequestDone onDone) {
  RunUntilDone(Started(StreamingAssetLocation(path)), std::move(onDone));
}

void ResManager::RunUntilDone(std::shared_ptr<WebRequest> request, RequestDone onDone) {
  Engine::FrameTasks::Start(this, [request = std::move(request), onDone = std::move(onDone)] {
    // Polled by the frame task until Update reports the end. Failed requests reach the callback
    // too, so callers must look at Error().
    if (!request->Update()) return false;
    if (onDone) onDone(request);
    return true;
  });
}

std::string ResManager::CacheFile(const std::string& prefix, const std::string& url) {
  // The number follows the prefix directly: prefix "cache/ad" and hash 123 give "cache/ad123", so
  // a folder prefix needs its own trailing slash.
  return prefix + std::to_string(UrlHash(url));
}

std::shared_ptr<WebRequest> ResManager::StartAssetRequest(const std::string& prefix, const std::string& url,
                                                          bool& fromCache) const {
  // Set before the address check, so a refused address never looks like a cache hit and is not
  // retried.
  fromCache = false;
  // Addresses come from outside (adverts): they must never name a local file.
  if (!WebRequest::IsNetworkUrl(url)) {
    Engine::Log::Error("Refused to load a non-web address: " + url);
    return WebRequest::Failed(url, "not an http or https address");
  }
  const std::string file = CacheFile(prefix, url);
  fromCache = Exists(file);
  return Started(fromCache ? WebRequest::FileUrl(file) : url);
}

std::shared_ptr<WebRequest> ResManager::LoadAsset(const std::string& prefix, const std::string& url) {
  bool fromCache = false;
  auto request = StartAssetRequest(prefix, url, fromCache);
  request->Wait();
  // The answer is returned as it is if it came from the network, if it is a usable cached image,
  // or if the bad file could not be removed. The retry below therefore runs only after the file is
  // gone, so it goes to the network instead of looping on the same file.
  if (!fromCache || UsableCacheAnswer(*request) || !RemoveAsset(prefix, url)) return request;
  return LoadAsset(prefix, url);
}

void ResManager::LoadAssetAsync(const std::string& prefix, const std::string& url, RequestDone onDone) {
  bool fromCache = false;
  auto request = StartAssetRequest(prefix, url, fromCache);
  if (!fromCache) return RunUntilDone(std::move(request), std::move(onDone));
  RunUntilDone(std::move(request), [this, prefix, url, onDone = std::move(onDone)](std::shared_ptr<WebRequest> cached) {
    // Same rule as in LoadAsset. The caller's callback is passed on to the second request, so it
    // is called once, with the final answer.
    if (!UsableCacheAnswer(*cached) && RemoveAsset(prefix, url)) return LoadAssetAsync(prefix, url, onDone);
    if (onDone) onDone(std::move(cached));
  });
}

bool ResManager::SaveAsset(const std::string& prefix, const std::string& url, const WebRequest* request) {
  const fs::path file = CacheFile(prefix, url);
  // An existing file counts as saved and is not overwritten, even if the request holds other
  // bytes. RemoveAsset must come first to replace it.
  if (Exists(file)) return true;
  // A failed download must not become the cached image.
  if (!request || !request->IsDone() || !request->Error().empty()) {
    Engine::Log::Error("SaveAsset " + url + " failed: the request has no downloaded data");
    return false;
  }
  std::string failure;
  if (WriteWhole(file, request->Bytes(), failure)) return true;
  Engine::Log::Error("SaveAsset " + url + " to " + file.string() + " failed: " + failure);
  return false;
}

bool ResManager::RemoveAsset(const std::string& prefix, const std::string& url) {
  const fs::path file = CacheFile(prefix, url);
  // A file that is already absent counts as removed, so false means that it is still there or that
  // removing it failed.
  if (!Exists(file)) return true;
  return Remove(file);
}

}  // namespace OriPlugin::Update
