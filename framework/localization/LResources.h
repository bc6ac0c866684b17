/*
 * Static forwarders without state of their own: the language path is worked out anew on each call,
 * so a change of language affects later loads only. Untyped calls name the asset kind by
 * type_index, and the templates give back a typed pointer.
 */
#pragma once
// The loaders of UResources, trying the current language's folder first
// ("en/UI/MainBoard") and then the plain path. While no language is set
// both tries use the plain path.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/resources/UResources.h"

namespace OriPlugin::Localization {

class LResources {
 public:
  using AssetDone = Update::ResManager::AssetDone;
  using RequestDone = Update::ResManager::RequestDone;

  // Engine::Asset as the kind stands for a request without a particular type.
  static std::shared_ptr<Engine::Asset> Load(std::string_view path) { return Load(path, typeid(Engine::Asset)); }
  static std::shared_ptr<Engine::Asset> Load(std::string_view path, std::type_index kind);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    // Both tries use the typed loader, so a localized result that comes back null as T still falls
    // through to the plain path.
    if (auto localized = Update::UResources::Load<T>(LanguagePath(path))) return localized;
    return Update::UResources::Load<T>(path);
  }

  static void LoadAsync(std::string_view path, AssetDone onDone) {
    LoadAsync(path, typeid(Engine::Asset), std::move(onDone));
  }
  static void LoadAsync(std::string_view path, std::type_index kind, AssetDone onDone);
  template <class T>
  static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
    LoadAsync(path, typeid(T), [onDone = std::move(onDone)](std::shared_ptr<Engine::Asset> asset) {
      // The cast comes after the fallback has ended: an asset that is not a T arrives as null,
      // with no further try.
      if (onDone) onDone(std::dynamic_pointer_cast<T>(std::move(asset)));
    });
  }

  static std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(std::string_view path);
  static void LoadStreamingAssetAsync(std::string_view path, RequestDone onDone);
  static std::optional<std::filesystem::path> ReqFile(std::string_view path);

 private:
  static std::string LanguagePath(std::string_view path);
};

}  // namespace OriPlugin::Localization
