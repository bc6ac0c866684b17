#pragma once
// A set of resource patches of one app build: what the update service
// offers, or what is stored in the download folder (the local index, kept
// in ".patchIndex" as the Base64 text of its DES-enciphered JSON).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JObject.h"
#include "framework/update/Patch.h"

namespace OriPlugin::Update {

class PatchIndex {
 public:
  // The downloaded file of a patch name, or none.
  using FileLookup = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

  // The app build (version code) the patches belong to.
  int32_t Version = -1;
  int32_t PatchVersion = 0;
  // "{0}" stands for the patch name, "{1}" for its version; the fresh value
  // is a placeholder that is never fetched.
  std::optional<std::string> PatchBaseURL = "http://192.168.1.100/PatchDownload/{0}-{1}";
  std::optional<std::string> PatchInfo = "默认补丁包更新公告";

  PatchIndex() = default;
  // An index of a reply: "Version" (default versionCode), "PatchVersion",
  // "Info", "URL" and "Patches".
  PatchIndex(int32_t versionCode, const Data::Json::JToken& node);

  const PatchDic& Patches() const { return patches_; }
  float TotalPatchSize() const { return totalPatchSize_; }

  // The stored records whose file is missing or damaged, and the withdrawn
  // ones whose file is still there, in this index's order.
  PatchDic VerifyPatches(const FileLookup& files) const;
  void UpdatePatch(std::string_view name, Patch patch);
  void SetNewPatches(PatchDic patches);
  // The sum of Size over the patches that deliver a file.
  float CalcTotalSize() const;
  // In the server's order: names not stored, withdrawals, and newer versions.
  static PatchDic FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

  // "Version", "PatchVersion", "PatchBaseURL" (null when none), "Patches".
  Data::Json::JObject ToJObject() const;
  // Enciphers the JSON text and replaces the file through a temporary one;
  // false (logged) when it cannot be written.
  bool WriteToFile(const std::filesystem::path& file) const;
  // The stored index, with versionCode as the default version; none (logged)
  // when the file cannot be read, deciphered or parsed as an object.
  static std::optional<PatchIndex> ReadFromFile(const std::filesystem::path& file, int32_t versionCode);

 private:
  PatchDic patches_;
  float totalPatchSize_ = 0;
};

}  // namespace OriPlugin::Update
