/*
 * Parses a downloaded pack from raw bytes and serves its entries as decoded assets. Open runs a
 * Reader over the bytes, which turns a short read into a lasting failure flag, so the header and
 * entries can be read without a check after each field. The entries that come out are copies, so
 * the input bytes may go once Open returns. LoadAsset decodes an entry anew on each call; nothing
 * is cached here.
 */
#include "framework/resources/AssetPack.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/ResourceError.h"
#include "engine/Resources.h"

namespace OriPlugin::Update {
namespace {

// Reads the pack's fields in order; any read past the end marks it broken.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <class T>
  T Number() {
    // A read that does not fit gives 0, so a length lost this way makes Text return an empty
    // string.
    if (!Has(sizeof(T))) return 0;
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    return value;
  }
  template <class Length>
  std::string Text() {
    const size_t size = Number<Length>();
    if (!Has(size)) return {};
    std::string text(bytes_.substr(pos_, size));
    pos_ += size;
    return text;
  }
  std::string_view Raw(size_t size) {
    if (!Has(size)) return {};
    auto raw = bytes_.substr(pos_, size);
    pos_ += size;
    return raw;
  }
  bool Ok() const { return ok_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  size_t Left() const { return bytes_.size() - pos_; }

 private:
  bool Has(size_t size) {
    // Comparing with Left() instead of adding size to pos_ keeps a huge length from wrapping
    // around. Once ok_ is false it stays false, even for later reads that would fit.
    if (ok_ && size <= Left()) return true;
    ok_ = false;
    return false;
  }

  std::string_view bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

std::optional<AssetPack> AssetPack::Open(std::string_view bytes, std::string_view origin) {
  Reader reader(bytes);
  const bool magic = reader.Raw(kMagic.size()) == kMagic;
  const uint32_t version = reader.Number<uint32_t>();
  const uint32_t count = reader.Number<uint32_t>();
  std::vector<AssetPackEntry> entries;
  // Every entry takes at least 8 bytes, which bounds a forged count.
  if (magic && version == kVersion && count <= reader.Left() / 8) {
    // With 16 bytes left, a count of 3 was already turned away above, since 16 / 8 = 2.
    for (uint32_t i = 0; i < count && reader.Ok(); ++i) {
      AssetPackEntry entry;
      entry.name = reader.Text<uint16_t>();
      entry.type = reader.Text<uint16_t>();
      entry.bytes = reader.Text<uint32_t>();
      entries.push_back(std::move(entry));
    }
    // Bytes left over after the last entry also make the pack invalid.
    if (reader.Ok() && reader.AtEnd()) return AssetPack(std::string(origin), std::move(entries));
  }
  Engine::Log::Error("Not an asset pack: " + std::string(origin));
  return std::nullopt;
}

std::shared_ptr<Engine::Asset> AssetPack::LoadAsset(std::string_view name, std::type_index kind) const {
  // Several entries may share a name with different types. One that decodes to nothing or raises
  // ResourceError does not end the search; the next entry of that name is tried.
  for (const auto& entry : entries_) {
    if (entry.name != name) continue;
    const std::filesystem::path where = origin_ + "/" + entry.name + entry.type;
    try {
      if (auto asset = Engine::Resources::Decode(kind, entry.type, {entry.name, where, entry.bytes})) return asset;
    } catch (const Engine::ResourceError& e) {
      Engine::Log::Error(std::string("Broken asset in pack: ") + e.what());
    }
  }
  return nullptr;
}

std::vector<std::string> AssetPack::GetAllScenePaths() const {
  std::vector<std::string> scenes;
  for (const auto& entry : entries_)
    if (entry.type == kSceneType) scenes.push_back(entry.name + entry.type);
  return scenes;
}

}  // namespace OriPlugin::Update
