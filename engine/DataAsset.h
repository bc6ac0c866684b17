#pragma once
// A data asset (.asset): a JSON object of named fields, such as the key
// assets with their "key" and "iv" texts.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace Engine {

class DataAsset : public Asset {
 public:
  // Reads the JSON object text; anything else raises ResourceError.
  static DataAsset Parse(std::string_view name, std::string_view json);

  // The text of a field; none when the field is missing or not a text.
  std::optional<std::string> GetString(std::string_view field) const;

 private:
  explicit DataAsset(std::string_view name) : Asset(name) {}

  std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace Engine
