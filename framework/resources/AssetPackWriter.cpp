/*
 * Collects entries in memory and serializes them in the layout that AssetPack::Open reads. Add
 * checks the lengths up front, so ToBytes can narrow them to their fixed widths without checking
 * again. Entries are written in the order they were added, which matters because a lookup by name
 * tries them in that order.
 */
#include "framework/resources/AssetPackWriter.h"

#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/Resources.h"

namespace OriPlugin::Update {
namespace {

template <class T>
void PutNumber(std::string& out, T value) {
  // The lowest byte goes first: 258 as a uint16_t (0x0102) is written as 02 01, whatever the byte
  // order of the machine.
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Lengths were checked when the entry was added.
template <class Length>
void PutText(std::string& out, std::string_view text) {
  PutNumber<Length>(out, static_cast<Length>(text.size()));
  out.append(text);
}

}  // namespace

AssetPackWriter& AssetPackWriter::Add(std::string name, std::string type, std::string bytes) {
  // The check comes before the entry is stored, so a throw leaves the writer as it was.
  if (name.size() > std::numeric_limits<uint16_t>::max() || type.size() > std::numeric_limits<uint16_t>::max() ||
      bytes.size() > std::numeric_limits<uint32_t>::max())
    throw std::length_error("asset pack entry too long: " + name);
  entries_.push_back({std::move(name), std::move(type), std::move(bytes)});
  return *this;
}

AssetPackWriter& AssetPackWriter::AddFile(const std::filesystem::path& file) {
  auto bytes = Engine::Resources::ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  // "MainBoard.prefab" becomes the name "MainBoard" and the type ".prefab", with the dot kept.
  return Add(file.stem().string(), file.extension().string(), std::move(*bytes));
}

std::string AssetPackWriter::ToBytes() const {
  std::string out(AssetPack::kMagic);
  PutNumber<uint32_t>(out, AssetPack::kVersion);
  PutNumber<uint32_t>(out, static_cast<uint32_t>(entries_.size()));
  for (const auto& entry : entries_) {
    PutText<uint16_t>(out, entry.name);
    PutText<uint16_t>(out, entry.type);
    PutText<uint32_t>(out, entry.bytes);
  }
  return out;
}

bool AssetPackWriter::WriteTo(const std::filesystem::path& file) const {
  const std::string bytes = ToBytes();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing pushes buffered bytes out before the result is taken. A failed open or write leaves
  // the stream in a failed state, so it shows up here too.
  return static_cast<bool>(out.flush());
}

}  // namespace OriPlugin::Update
