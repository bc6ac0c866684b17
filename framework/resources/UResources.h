/*
 * Forwards static calls to the single loader object and adds typed versions of the asset loads.
 * The typed overloads pass the type on as the wanted kind and then check the result, because the
 * loader hands back plain Engine::Asset pointers. The two differ on a mismatch: the blocking load
 * raises an error, while the asynchronous one delivers none. The first call made through here may
 * create the loader object.
 */
#pragma once
// The loaders' static facade: every call goes to ResManager::Ins(), which is
// created on first use. Loads of a path prefer a downloaded asset pack over
// the built-in resource (see ResManager.h).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/ResourceError.h"
#include "framework/resources/ResManager.h"

namespace OriPlugin::Update {

class UResources {
 public:
  // Asking for Engine::Asset accepts an asset of any kind.
  static std::shared_ptr<Engine::Asset> Load(std::string_view path) { return Load(path, typeid(Engine::Asset)); }
  static std::shared_ptr<Engine::Asset> Load(std::string_view path, std::type_index kind) {
    return ResManager::Ins()->Load(path, kind);
  }
  // An asset found under the path that is not a T raises ResourceError.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    // Passing T as the kind lets a pack with several entries of one name pick the one that decodes
    // as T.
    return Cast<T>(Load(path, typeid(T)), path);
  }

  static void LoadAsync(std::string_view path, ResManager::AssetDone onDone) {
    LoadAsync(path, typeid(Engine::Asset), std::move(onDone));
  }
  static void LoadAsync(std::string_view path, std::type_index kind, ResManager::AssetDone onDone) {
    ResManager::Ins()->LoadAsync(path, kind, std::move(onDone));
  }
  // An answer that is not a T arrives as none.
  template <class T>
  static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
    LoadAsync(path, typeid(T), [onDone = std::move(onDone)](std::shared_ptr<Engine::Asset> a) {
      // The callback cannot tell a missing asset from one of another kind; both arrive as none.
      if (onDone) onDone(std::dynamic_pointer_cast<T>(std::move(a)));
    });
  }

  // Blocks until the request has finished; the asynchronous version below reports through the
  // callback instead.
  static std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(std::string_view path) {
    return ResManager::Ins()->LoadStreamingAsset(path);
  }
  static void LoadStreamingAssetAsync(std::string_view path, ResManager::RequestDone onDone) {
    ResManager::Ins()->LoadStreamingAssetAsync(path, std::move(onDone));
  }

  static std::optional<std::filesystem::path> ReqFile(std::string_view name) {
    return ResManager::Ins()->ReqFile(name);
  }
  // True when the scene can be loaded, from a pack or from the engine's own scenes. Call it before
  // loading a scene that may come from a pack, since this is what opens and holds that pack.
  static bool ReqScene(const std::string& name) { return ResManager::Ins()->ReqScene(name); }
  static void ReqSceneAsync(const std::string& name, ResManager::SceneDone onDone) {
    ResManager::Ins()->ReqSceneAsync(name, std::move(onDone));
  }

  static std::shared_ptr<Engine::WebRequest> LoadAsset(const std::string& prefix, const std::string& url) {
    return ResManager::Ins()->LoadAsset(prefix, url);
  }
  static void LoadAssetAsync(const std::string& prefix, const std::string& url, ResManager::RequestDone onDone) {
    ResManager::Ins()->LoadAssetAsync(prefix, url, std::move(onDone));
  }
  // Loading does not fill the cache. The caller passes the finished request here to store its
  // bytes for later loads with the same prefix and address.
  static bool SaveAsset(const std::string& prefix, const std::string& url, const Engine::WebRequest* request) {
    return ResManager::Ins()->SaveAsset(prefix, url, request);
  }
  static bool RemoveAsset(const std::string& prefix, const std::string& url) {
    return ResManager::Ins()->RemoveAsset(prefix, url);
  }

 private:
  template <class T>
  static std::shared_ptr<T> Cast(std::shared_ptr<Engine::Asset> asset, std::string_view path) {
    // Nothing found is a normal result and is returned as none; only an asset of the wrong kind
    // raises the error.
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(std::move(asset));
    if (!typed) throw Engine::ResourceError("the asset at " + std::string(path) + " is not of the kind asked for");
    return typed;
  }
};

}  // namespace OriPlugin::Update
