#include "engine/Font.h"

#include "engine/ResourceError.h"

namespace Engine {

std::shared_ptr<Font> Font::Decode(const ResourceFile& file) {
  const std::string_view tag = std::string_view(file.bytes).substr(0, 4);
  if (tag != std::string_view("\0\1\0\0", 4) && tag != "true" && tag != "OTTO")
    throw ResourceError("font '" + file.name + "' is not a TrueType or OpenType file");
  return std::make_shared<Font>(file.name, file.file);
}

std::shared_ptr<Font> Font::Builtin(std::string_view fileName) {
  // Liberation Sans has Arial's metrics, so texts laid out for it fit.
  static constexpr std::string_view kArial = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
  std::error_code ec;
  if (fileName != "Arial.ttf" || !std::filesystem::is_regular_file(kArial, ec)) return nullptr;
  return std::make_shared<Font>(fileName, kArial);
}

}  // namespace Engine
