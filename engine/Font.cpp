/*
 * Makes fonts that refer to a file on disk and do not hold its bytes. Decode checks a loaded
 * resource and throws on a mismatch, while Builtin maps a few known names to system files and
 * returns null on a miss.
 */
#include "engine/Font.h"

#include "engine/ResourceError.h"

namespace Engine {

std::shared_ptr<Font> Font::Decode(const ResourceFile& file) {
  const std::string_view tag = std::string_view(file.bytes).substr(0, 4);
  // The explicit length is needed because the signature begins with a zero byte, where a plain
  // literal would end.
  if (tag != std::string_view("\0\1\0\0", 4) && tag != "true" && tag != "OTTO")
    throw ResourceError("font '" + file.name + "' is not a TrueType or OpenType file");
  return std::make_shared<Font>(file.name, file.file);
}

std::shared_ptr<Font> Font::Builtin(std::string_view fileName) {
  struct Known {
    std::string_view name, file;
    // The two CJK names share one collection file and differ just in this index.
    int face;
  };
  // Liberation Sans has Arial's metrics, so texts laid out for it fit.
  static constexpr Known kKnown[] = {
      {"Arial.ttf", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 0},
      {"NotoSans.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
      {"NotoSansCJKsc.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
      {"NotoSansCJKtc.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3},
  };
  for (const Known& known : kKnown) {
    std::error_code ec;
    if (known.name == fileName && std::filesystem::is_regular_file(known.file, ec))
      return std::make_shared<Font>(fileName, known.file, known.face);
  }
  return nullptr;
}

}  // namespace Engine
