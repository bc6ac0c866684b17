#pragma once
// A TrueType font resource: its name and the file it is drawn from.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Asset.h"
#include "engine/ResourceFile.h"

namespace Engine {

class Font : public Asset {
 public:
  Font(std::string_view name, std::filesystem::path file) : Asset(name), file_(std::move(file)) {}

  // Checks the TrueType signature; anything else raises ResourceError.
  static std::shared_ptr<Font> Decode(const ResourceFile& file);

  // The platform's built-in fonts by their usual file names ("Arial.ttf"),
  // served by the metric-compatible system fonts; none for an unknown name
  // or when the system font is not installed.
  static std::shared_ptr<Font> Builtin(std::string_view fileName);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace Engine
