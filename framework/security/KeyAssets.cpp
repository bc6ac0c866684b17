#include "framework/security/KeyAssets.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "framework/security/SecurityError.h"

namespace OriPlugin::Security {

namespace {

// The keys ship inside the program, so they keep stored values and files
// from casual reading only, never from someone who holds the program.
std::string ReadKeyField(std::string_view assetName, std::string_view field) {
  const std::string name(assetName);
  std::ifstream file(std::string(GOMOKU_KEY_ASSET_DIR) + "/" + name + ".asset");
  if (!file.is_open()) throw SecurityError("key asset \"" + name + "\" not found");
  const nlohmann::json asset = nlohmann::json::parse(file, nullptr, false);
  if (asset.is_discarded() || !asset.is_object()) throw SecurityError("key asset \"" + name + "\" is not a JSON object");
  const auto value = asset.find(field);
  if (value == asset.end() || !value->is_string()) {
    throw SecurityError("key asset \"" + name + "\" has no text \"" + std::string(field) + "\"");
  }
  return value->get<std::string>();
}

}  // namespace

std::string KeyAsset::Key(std::string_view keyName) { return ReadKeyField(keyName, "key"); }

std::string KeyAsset::IV(std::string_view keyName) { return ReadKeyField(keyName, "iv"); }

}  // namespace OriPlugin::Security
