/*
 * Turns a file path into a resource path by finding the resource folder above it and cutting that
 * folder's prefix out of the text.
 */
#include "framework/localization/UIUpdateUtil.h"

#include <algorithm>
#include <filesystem>

namespace OriPlugin::UI {
namespace {

constexpr int kMaxAncestors = 100;

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: for a text shorter than the suffix the subtraction would wrap
  // and substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The nearest ancestor folder ending in "Resources"; the hundredth one when
// none of the first hundred does.
std::optional<std::filesystem::path> ResourceFolder(const std::filesystem::path& file) {
  const std::filesystem::path root = file.root_path();
  std::filesystem::path folder = file.parent_path();
  for (int examined = 1; !folder.empty() && folder != root; ++examined) {
    // The end of the whole path text is compared, so a folder named "MyResources" counts as well.
    if (EndsWith(folder.string(), "Resources") || examined == kMaxAncestors) return folder;
    const auto up = folder.parent_path();
    if (up == folder) break;
    folder = up;
  }
  return std::nullopt;
}

std::string RemoveAll(std::string text, const std::string& part) {
  // part must not be empty, or find would match forever; the caller's ends in "/". The search
  // resumes at the cut, where the rest of the text has moved up.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

std::optional<std::string> UIUpdateUtil::GetResourcePath(std::string_view path, bool withExt) {
  const auto folder = ResourceFolder(std::filesystem::path(path));
  if (!folder) return std::nullopt;
  std::string prefix = folder->string();
  std::replace(prefix.begin(), prefix.end(), '\\', '/');
  std::string result = RemoveAll(std::string(path), prefix + "/");
  if (!withExt) {
    const size_t dot = result.rfind('.');
    if (dot != std::string::npos) result.erase(dot);
  }
  return result;
}

}  // namespace OriPlugin::UI
