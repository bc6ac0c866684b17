#include "framework/update/PatchIndex.h"

#include "engine/Log.h"
#include "framework/json/JsonError.h"
#include "framework/security/DESFileUtil.h"
#include "framework/security/DESUtil.h"
#include "framework/security/SecurityError.h"
#include "framework/update/PatchFiles.h"

namespace OriPlugin::Update {
using Data::Json::JObject;
using Data::Json::JToken;

PatchIndex::PatchIndex(int32_t versionCode, const JToken& node)
    : Version(node["Version"].OptInt(versionCode)),
      PatchVersion(node["PatchVersion"].OptInt(0)),
      PatchBaseURL(node["URL"].GetString()),
      PatchInfo(node["Info"].GetString()) {
  SetNewPatches(CreateDicFromJObj(node["Patches"]));
}

PatchDic PatchIndex::VerifyPatches(const FileLookup& files) const {
  PatchDic failed;
  for (const auto& [name, patch] : patches_) {
    const auto file = files(name);
    const bool good = patch.NeedDelete() ? !file : file && PatchFiles::Matches(*file, patch.MD5);
    if (!good) failed.Set(name, patch);
  }
  return failed;
}

void PatchIndex::UpdatePatch(std::string_view name, Patch patch) {
  patches_.Set(name, std::move(patch));
  totalPatchSize_ = CalcTotalSize();
}

void PatchIndex::SetNewPatches(PatchDic patches) {
  patches_ = std::move(patches);
  totalPatchSize_ = CalcTotalSize();
}

float PatchIndex::CalcTotalSize() const {
  float total = 0;
  for (const auto& [name, patch] : patches_)
    if (!patch.NeedDelete()) total += patch.Size;
  return total;
}

PatchDic PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
  PatchDic chosen;
  for (const auto& [name, patch] : server.patches_) {
    const Patch* stored = local.patches_.Find(name);
    if (!stored || patch.NeedDelete() || patch.Version > stored->Version) chosen.Set(name, patch);
  }
  return chosen;
}

JObject PatchIndex::ToJObject() const {
  JObject out;
  out.Add("Version", Version);
  out.Add("PatchVersion", PatchVersion);
  out.Add("PatchBaseURL", PatchBaseURL ? JToken(*PatchBaseURL) : JToken(std::nullopt));
  out.Add("Patches", DicToJObj(patches_));
  return out;
}

bool PatchIndex::WriteToFile(const std::filesystem::path& file) const {
  std::string failure;
  try {
    const std::string text = Security::DESUtil::DefaultEncrypt(ToJObject().ToString());
    if (PatchFiles::ReplaceFile(file, file.parent_path() / PatchFiles::INDEX_TEMP_NAME, text, failure)) return true;
  } catch (const Security::SecurityError& e) {
    failure = e.what();
  }
  Engine::Log::Error("[Update] cannot write the patch index " + file.string() + ": " + failure);
  return false;
}

std::optional<PatchIndex> PatchIndex::ReadFromFile(const std::filesystem::path& file, int32_t versionCode) {
  try {
    const JObject stored = JObject::Parse(Security::DESFileUtil::DefaultRead(file));
    if (stored) return PatchIndex(versionCode, stored);
    Engine::Log::Error("[Update] the patch index " + file.string() + " holds no object");
  } catch (const std::exception& e) {
    Engine::Log::Error("[Update] cannot read the patch index " + file.string() + ": " + e.what());
  }
  return std::nullopt;
}

}  // namespace OriPlugin::Update
