#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/AudioClip.h"
#include "engine/DataFolders.h"
#include "engine/Font.h"
#include "engine/FrameTask.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

struct Kind {
  std::type_index type;
  std::vector<std::string> endings;
  Resources::Decoder<Asset> decode;
};

std::vector<Kind> BuiltInKinds() {
  return {
      {typeid(TextAsset), {".txt", ".json", ".bytes"},
       [](const ResourceFile& f) { return std::make_shared<TextAsset>(f.name, f.bytes); }},
      {typeid(DataAsset), {".asset"},
       [](const ResourceFile& f) { return std::make_shared<DataAsset>(DataAsset::Parse(f.name, f.bytes)); }},
      {typeid(Texture2D), {".png"}, [](const ResourceFile& f) { return Texture2D::Decode(f.name, f.bytes); }},
      {typeid(Sprite), {".png"},
       [](const ResourceFile& f) { return Sprite::Whole(Texture2D::Decode(f.name, f.bytes)); }},
      {typeid(SpriteAtlas), {".atlas"}, [](const ResourceFile& f) { return SpriteAtlas::Decode(f); }},
      {typeid(Font), {".ttf"}, [](const ResourceFile& f) { return Font::Decode(f); }},
      {typeid(AudioClip), {".wav", ".ogg"},
       [](const ResourceFile& f) { return std::make_shared<AudioClip>(f.name, f.bytes); }},
  };
}

std::vector<Kind>& Kinds() {
  static std::vector<Kind> kinds = BuiltInKinds();
  return kinds;
}

const Kind* FindKind(std::type_index type) {
  for (const auto& kind : Kinds())
    if (kind.type == type) return &kind;
  return nullptr;
}

// Only plain relative paths inside the root name a resource.
bool IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (const auto& part : fs::path(path))
    if (part == ".." || part == ".") return false;
  return true;
}

std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<fs::path> LocateFor(std::string_view path, const Kind& kind) {
  if (!IsResourcePath(path)) return std::nullopt;
  const fs::path base = DataFolders::BuiltInResources() / fs::path(path);
  std::error_code ec;
  for (const auto& ending : kind.endings) {
    fs::path file = base;
    file += ending;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

// Loads of one file as one kind share the asset while anyone holds it, so a
// texture in many objects is decoded (and uploaded) once; a file written
// since is read again.
struct Loaded {
  std::weak_ptr<Asset> asset;
  fs::file_time_type written;
  uintmax_t size;
};
std::map<std::pair<std::type_index, fs::path>, Loaded>& LoadedAssets() {
  static std::map<std::pair<std::type_index, fs::path>, Loaded> loaded;
  return loaded;
}

std::shared_ptr<Asset> LoadKind(std::string_view path, const Kind& kind) {
  const auto file = LocateFor(path, kind);
  if (!file) return nullptr;
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(*file, ec);
  const uintmax_t size = fs::file_size(*file, ec);
  Loaded& loaded = LoadedAssets()[{kind.type, *file}];
  if (auto asset = loaded.asset.lock(); asset && loaded.written == written && loaded.size == size) return asset;
  auto bytes = Resources::ReadFile(*file);
  if (!bytes) throw ResourceError("cannot read " + file->string());
  std::shared_ptr<Asset> asset;
  try {
    asset = kind.decode(ResourceFile{LastPart(path), *file, std::move(*bytes)});
  } catch (const ResourceError& e) {
    throw ResourceError(file->string() + ": " + e.what());
  }
  loaded = {asset, written, size};
  return asset;
}

}  // namespace

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

std::shared_ptr<const DataAsset> Resources::LoadDataAsset(std::string_view path) { return Load<DataAsset>(path); }

std::shared_ptr<Asset> Resources::Load(std::string_view path, std::type_index kind) {
  if (kind == typeid(Asset)) return Load(path);
  const Kind* found = FindKind(kind);
  return found ? LoadKind(path, *found) : nullptr;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
  for (const auto& kind : Kinds())
    if (LocateFor(path, kind)) return LoadKind(path, kind);
  return nullptr;
}

std::optional<fs::path> Resources::Locate(std::string_view path, std::type_index kind) {
  const Kind* found = FindKind(kind);
  return found ? LocateFor(path, *found) : std::nullopt;
}

std::shared_ptr<Asset> Resources::Decode(std::type_index type, std::string_view ending, const ResourceFile& file) {
  for (const auto& kind : Kinds()) {
    if (type != typeid(Asset) && kind.type != type) continue;
    if (std::find(kind.endings.begin(), kind.endings.end(), ending) != kind.endings.end()) return kind.decode(file);
  }
  return nullptr;
}

void Resources::RegisterKind(std::type_index type, std::vector<std::string> endings, Decoder<Asset> decode) {
  Kind kind{type, std::move(endings), std::move(decode)};
  std::erase_if(LoadedAssets(), [&](const auto& entry) { return entry.first.first == type; });
  for (auto& existing : Kinds()) {
    if (existing.type == type) {
      existing = std::move(kind);
      return;
    }
  }
  Kinds().push_back(std::move(kind));
}

void Resources::LoadAsync(std::string_view path, std::type_index kind, Done<Asset> onDone) {
  FrameTasks::Start(nullptr, [path = std::string(path), kind, onDone = std::move(onDone)] {
    std::shared_ptr<Asset> asset;
    try {
      asset = Load(path, kind);
    } catch (const ResourceError& e) {
      Log::Error(std::string("Resource load failed: ") + e.what());
    }
    if (onDone) onDone(std::move(asset));
    return true;
  });
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

}  // namespace Engine
