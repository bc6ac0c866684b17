/*
 * Parses a JSON object and keeps its top-level text fields for look-up by name.
 */
#include "engine/DataAsset.h"

#include <nlohmann/json.hpp>

#include "engine/ResourceError.h"

namespace Engine {

DataAsset DataAsset::Parse(std::string_view name, std::string_view json) {
  // The false turns parser exceptions off, so bad input comes back as a discarded value.
  const auto tree = nlohmann::json::parse(json, nullptr, false);
  if (tree.is_discarded()) throw ResourceError("data asset '" + std::string(name) + "' is not valid JSON");
  if (!tree.is_object()) throw ResourceError("data asset '" + std::string(name) + "' is not a JSON object");
  DataAsset asset(name);
  // Other kinds of value are dropped: {"key":"a","n":1} keeps just key.
  for (const auto& [field, value] : tree.items())
    if (value.is_string()) asset.strings_.emplace(field, value.get<std::string>());
  return asset;
}

std::optional<std::string> DataAsset::GetString(std::string_view field) const {
  const auto it = strings_.find(field);
  if (it == strings_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Engine
