/*
 * Each loader asks UResources for the language path and, when that fails, once more for the plain
 * path. The kinds of result differ in how they show failure: assets and files test as empty, while
 * streaming requests carry an error text.
 */
#include "framework/localization/LResources.h"

#include "engine/web/WebRequest.h"
#include "framework/localization/Localization.h"

namespace OriPlugin::Localization {
using Update::UResources;

std::string LResources::LanguagePath(std::string_view path) { return Localization::ConvertAssetPath(path); }

std::shared_ptr<Engine::Asset> LResources::Load(std::string_view path, std::type_index kind) {
  if (auto localized = UResources::Load(LanguagePath(path), kind)) return localized;
  return UResources::Load(path, kind);
}

void LResources::LoadAsync(std::string_view path, std::type_index kind, AssetDone onDone) {
  UResources::LoadAsync(LanguagePath(path), kind,
                        [plain = std::string(path), kind, onDone = std::move(onDone)](std::shared_ptr<Engine::Asset> asset) {
                          // The second try reports straight to onDone, so a null asset reaches the
                          // caller only after both paths failed.
                          if (!asset) return UResources::LoadAsync(plain, kind, onDone);
                          if (onDone) onDone(std::move(asset));
                        });
}

std::shared_ptr<Engine::WebRequest> LResources::LoadStreamingAsset(std::string_view path) {
  auto localized = UResources::LoadStreamingAsset(LanguagePath(path));
  if (localized->Error().empty()) return localized;
  // Returned unchecked, so the caller must still look at its Error.
  return UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, RequestDone onDone) {
  UResources::LoadStreamingAssetAsync(
      LanguagePath(path), [plain = std::string(path), onDone = std::move(onDone)](std::shared_ptr<Engine::WebRequest> r) {
        if (!r->Error().empty()) return UResources::LoadStreamingAssetAsync(plain, onDone);
        if (onDone) onDone(std::move(r));
      });
}

std::optional<std::filesystem::path> LResources::ReqFile(std::string_view path) {
  if (auto localized = UResources::ReqFile(LanguagePath(path))) return localized;
  return UResources::ReqFile(path);
}

}  // namespace OriPlugin::Localization
