#pragma once
// Writes asset packs (see AssetPack.h); tools and tests make packs with it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/AssetPack.h"

namespace OriPlugin::Update {

class AssetPackWriter {
 public:
  // Adds an entry; a name or type longer than 65535 bytes, or bytes over
  // 4 GiB, raise std::length_error.
  AssetPackWriter& Add(std::string name, std::string type, std::string bytes);
  // Adds a file as an entry named by its stem, typed by its extension.
  AssetPackWriter& AddFile(const std::filesystem::path& file);

  std::string ToBytes() const;
  // Writes the pack to a file; false when it cannot be written.
  bool WriteTo(const std::filesystem::path& file) const;

 private:
  std::vector<AssetPackEntry> entries_;
};

}  // namespace OriPlugin::Update
