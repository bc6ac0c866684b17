#pragma once
// The download folder's side of the patches: which names may become files,
// the download address of a patch, whole-file replacement through a
// temporary file, and digest checks.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace OriPlugin::Update {

class PatchFiles {
 public:
  static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";
  // The manager's own temporary files; no patch may take their names.
  static constexpr std::string_view INDEX_TEMP_NAME = ".patchIndex.part";
  static constexpr std::string_view DOWNLOAD_TEMP_NAME = ".patchIndex.download";

  // Why a patch name from the service cannot be a file of `folder`, or none
  // when it can: one path component (not empty, ".", ".."; no "/", "\",
  // NUL or control character; at most 255 bytes), not one of the manager's
  // own names, resolving to a place directly inside the folder.
  static std::optional<std::string> NameRefusal(std::string_view name, const std::filesystem::path& folder);
  // The pattern with every "{0}" replaced by the percent-encoded name and
  // every "{1}" by the version; nothing else of the pattern is read.
  static std::string PatchAddress(std::string_view pattern, std::string_view name, int version);
  // Writes the bytes to `temp`, flushes them to disk, then renames it over
  // `file`; false with the reason when any step fails (`file` is untouched).
  static bool ReplaceFile(const std::filesystem::path& file, const std::filesystem::path& temp, std::string_view bytes,
                          std::string& failure);
  // Whether the file's MD5 equals the digest, ignoring letter case; false
  // when it cannot be read.
  static bool Matches(const std::filesystem::path& file, std::string_view md5);
};

}  // namespace OriPlugin::Update
