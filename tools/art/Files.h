#pragma once
// Writes the generated images, the atlas and the sounds in the formats the
// engine's loaders read. Each raises std::runtime_error when it cannot write.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Texture2D.h"
#include "tools/art/Sounds.h"

namespace Art {

void SavePng(const Engine::Texture2D& texture, const std::filesystem::path& file);

struct AtlasEntry {
  std::string name;
  std::shared_ptr<Engine::Texture2D> image;
};

// Packs the images side by side, with a clear gap so that no sprite bleeds
// into its neighbour when filtered, and writes "<name>.png" and "<name>.atlas".
void SaveAtlas(const std::vector<AtlasEntry>& entries, const std::filesystem::path& folder, const std::string& name);

// 16-bit PCM, mono, kSampleRate.
void SaveWav(const Samples& samples, const std::filesystem::path& file);

}  // namespace Art
