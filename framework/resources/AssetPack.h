#pragma once
// A downloaded asset pack: a small archive of named, typed entries. The
// type of an entry is the file ending of its kind (".prefab", ".png",
// ".txt", ".scene"), so an entry decodes exactly as the built-in file of
// that ending would.
//
// Layout (all numbers little-endian):
//   "GPAK"  u32 version (1)  u32 entry count
//   per entry: u16 name length, name, u16 type length, type, u32 size, bytes
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Asset.h"

namespace OriPlugin::Update {

struct AssetPackEntry {
  std::string name;  // "MainBoard"
  std::string type;  // ".prefab"
  std::string bytes;
};

class AssetPack {
 public:
  static constexpr std::string_view kMagic = "GPAK";
  static constexpr uint32_t kVersion = 1;
  static constexpr std::string_view kSceneType = ".scene";

  // The pack held in the bytes; none (logged) when they are not one.
  static std::optional<AssetPack> Open(std::string_view bytes, std::string_view origin);

  // The first entry of that name that decodes as the kind (Engine::Asset:
  // any kind); none when there is none. A broken entry is logged.
  std::shared_ptr<Engine::Asset> LoadAsset(std::string_view name, std::type_index kind) const;

  // The scene entries as file names ("Menu.scene").
  std::vector<std::string> GetAllScenePaths() const;

  // Frees the entries' bytes; what was loaded from them stays.
  void Unload() { entries_.clear(); }

  const std::vector<AssetPackEntry>& Entries() const { return entries_; }

 private:
  AssetPack(std::string origin, std::vector<AssetPackEntry> entries)
      : origin_(std::move(origin)), entries_(std::move(entries)) {}

  std::string origin_;
  std::vector<AssetPackEntry> entries_;
};

}  // namespace OriPlugin::Update
