#pragma once
// Typed loads of the built-in resources (DataFolders::BuiltInResources()).
//
// A resource path is relative to the resource root, uses "/" between folders,
// has no extension ("UI/MainBoard", "Book/EndGame/index", "AESKey") and is
// compared case-sensitively. It names the file with one of the endings of the
// kind asked for, tried in this order:
//   text asset   .txt .json .bytes   (text tables, books, configuration)
//   data asset   .asset              (a JSON object of named fields)
//   texture      .png                (decoded to RGBA)
//   sprite       .png                (the whole image as one sprite)
//   sprite atlas .atlas              (JSON naming the image beside it and its sprites)
//   template     .prefab             (object trees; its loader is registered by the templates)
//   font         .ttf
//   audio clip   .wav .ogg
// A path that is empty, absolute or climbs out of the root ("..") names
// nothing. A missing resource loads as none; a file that exists but cannot be
// read as its kind raises ResourceError (the asynchronous form logs the error
// and answers none). Main thread only, like the frame loop.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Asset.h"
#include "engine/DataAsset.h"
#include "engine/ResourceError.h"
#include "engine/ResourceFile.h"
#include "engine/TextAsset.h"

namespace Engine {

class Resources {
 public:
  template <class T>
  using Decoder = std::function<std::shared_ptr<T>(const ResourceFile&)>;
  template <class T>
  using Done = std::function<void(std::shared_ptr<T>)>;

  static std::shared_ptr<const TextAsset> LoadText(std::string_view path);
  static std::shared_ptr<const DataAsset> LoadDataAsset(std::string_view path);

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, typeid(T)));
  }
  // The asset of that kind (a registered asset class; Asset itself stands
  // for any kind), or none.
  static std::shared_ptr<Asset> Load(std::string_view path, std::type_index kind);
  // The first kind, in registration order, that has a file for the path.
  static std::shared_ptr<Asset> Load(std::string_view path);

  // The file a path names for a kind, or none when there is none.
  static std::optional<std::filesystem::path> Locate(std::string_view path, std::type_index kind);

  // Adds (or replaces) the loader of an asset class with its file endings.
  template <class T>
  static void RegisterLoader(std::vector<std::string> endings, Decoder<T> decode) {
    static_assert(std::is_base_of_v<Asset, T>);
    RegisterKind(typeid(T), std::move(endings),
                 [decode = std::move(decode)](const ResourceFile& file) -> std::shared_ptr<Asset> {
                   return decode(file);
                 });
  }

  // Asks for a load that a frame task carries out in the next pass; onDone
  // receives the asset or none (a broken file is logged). Answers come in
  // request order.
  static void LoadAsync(std::string_view path, std::type_index kind, Done<Asset> onDone);
  template <class T>
  static void LoadAsync(std::string_view path, Done<T> onDone) {
    LoadAsync(path, typeid(T), [onDone = std::move(onDone)](std::shared_ptr<Asset> asset) {
      if (onDone) onDone(std::static_pointer_cast<T>(std::move(asset)));
    });
  }
  // Reads a file's bytes as an asset of the kind (Asset: the first kind that
  // owns the ending) when the kind owns its ending ".png"; none otherwise.
  // Asset packs hand their entries over this way. Errors as Load.
  static std::shared_ptr<Asset> Decode(std::type_index kind, std::string_view ending, const ResourceFile& file);

  // The whole file at a full path (download folder, read-only data folder),
  // or none when it does not exist or cannot be read.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);

 private:
  static void RegisterKind(std::type_index kind, std::vector<std::string> endings, Decoder<Asset> decode);
};

}  // namespace Engine
