#pragma once
// Whole-file reads and writes for files the game keeps between runs. A
// write goes to a temporary sibling, is flushed to the disk and renamed over
// the file, so a crash or a full disk never leaves a half-written file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
 public:
  // Creates the parent folders; on failure returns false and says why.
  static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string* failure = nullptr);
  // The whole file, or none when it cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace Engine
