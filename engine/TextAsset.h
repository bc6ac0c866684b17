#pragma once
// A text resource (.txt, .json, .bytes): its bytes as they are in the file.
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace Engine {

class TextAsset : public Asset {
 public:
  TextAsset(std::string_view name, std::string bytes) : Asset(name), bytes_(std::move(bytes)) {}

  // The bytes read as UTF-8 text.
  const std::string& Text() const { return bytes_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace Engine
