#include "framework/security/KeyAssets.h"

#include "engine/Resources.h"
#include "framework/security/SecurityError.h"

namespace OriPlugin::Security {

namespace {

// The keys ship inside the program, so they keep stored values and files
// from casual reading only, never from someone who holds the program.
std::string ReadKeyField(std::string_view keyName, std::string_view field) {
  const auto asset = Engine::Resources::LoadDataAsset(keyName);
  if (!asset) throw SecurityError("key asset \"" + std::string(keyName) + "\" not found");
  std::optional<std::string> text = asset->GetString(field);
  if (!text) {
    throw SecurityError("key asset \"" + std::string(keyName) + "\" has no text \"" + std::string(field) + "\"");
  }
  return std::move(*text);
}

}  // namespace

std::string KeyAsset::Key(std::string_view keyName) { return ReadKeyField(keyName, "key"); }

std::string KeyAsset::IV(std::string_view keyName) { return ReadKeyField(keyName, "iv"); }

}  // namespace OriPlugin::Security
