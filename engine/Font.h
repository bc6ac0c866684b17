#pragma once
// A TrueType font resource: its name, the file it is drawn from and, for a
// font collection (.ttc), the face within it.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Asset.h"
#include "engine/ResourceFile.h"

namespace Engine {

class Font : public Asset {
 public:
  Font(std::string_view name, std::filesystem::path file, int faceIndex = 0)
      : Asset(name), file_(std::move(file)), faceIndex_(faceIndex) {}

  // Checks the TrueType signature; anything else raises ResourceError.
  static std::shared_ptr<Font> Decode(const ResourceFile& file);

  // The platform's built-in fonts by their usual file names, served by the
  // system fonts: "Arial.ttf" (Liberation Sans, metric-compatible),
  // "NotoSans.ttf" (Latin with every Vietnamese letter), "NotoSansCJKsc.ttc"
  // and "NotoSansCJKtc.ttc" (simplified and traditional Chinese). None for an
  // unknown name or when the system font is not installed.
  static std::shared_ptr<Font> Builtin(std::string_view fileName);

  const std::filesystem::path& File() const { return file_; }
  int FaceIndex() const { return faceIndex_; }

 private:
  std::filesystem::path file_;
  int faceIndex_;
};

}  // namespace Engine
