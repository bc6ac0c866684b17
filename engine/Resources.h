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
//   sprite atlas .atlas              (JSON naming the image beside it and its sprites)
//   template     .prefab             (object trees; its loader is registered by the templates)
//   font         .ttf
//   audio clip   .wav .ogg
// A path that is empty, absolute or climbs out of the root ("..") names
// nothing. A missing resource loads as none; a file that exists but cannot be
// read as its kind raises ResourceError (the asynchronous form logs the error
// and answers none).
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
#include "engine/TextAsset.h"

namespace Engine {

// One resource file handed to a kind's decoder.
struct ResourceFile {
  std::string name;             // last part of the resource path
  std::filesystem::path file;   // where it was read from
  std::string bytes;            // the whole file
};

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
    if constexpr (std::is_same_v<T, Asset>) return Load(path);
    else return std::static_pointer_cast<T>(Load(path, typeid(T)));
  }
  // The asset of that kind (a registered asset class), or none.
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

  // The whole file at a full path (download folder, read-only data folder),
  // or none when it does not exist or cannot be read.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);

 private:
  static void RegisterKind(std::type_index kind, std::vector<std::string> endings, Decoder<Asset> decode);
};

}  // namespace Engine
