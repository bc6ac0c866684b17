// The layers of the tree depend only downward: engine < framework < ui <
// core < client < screens < app. Every include of the game's own sources is
// read and none may name a higher layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;

const std::map<std::string, int> kLayer = {{"engine", 0}, {"framework", 1}, {"ui", 2}, {"core", 3},
                                           {"client", 4}, {"screens", 5},   {"app", 6}};

// The layer of a path inside the tree ("ui/util/UiGrey.h" is ui); -1 outside them.
int LayerOf(const std::string& path) {
  const auto found = kLayer.find(path.substr(0, path.find('/')));
  return found == kLayer.end() ? -1 : found->second;
}

// Every "file: include" of a source that names a higher layer.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> found;
  for (const auto& [folder, layer] : kLayer) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::smatch match;
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include) && LayerOf(match[1]) > layer)
          found.push_back(fs::relative(entry.path(), root).string() + ": " + match[1].str());
    }
  }
  return found;
}

TEST(LayersTest, NoSourceIncludesAHigherLayer) {
  EXPECT_EQ(UpwardIncludes(GOMOKU_SOURCE_DIR), std::vector<std::string>{});
}

TEST(LayersTest, AnUpwardIncludeIsFound) {
  Gomoku::Test::TempDir root;
  fs::create_directories(root.Path() / "framework/localization");
  std::ofstream(root.Path() / "framework/localization/Widget.cpp") << "#include \"engine/Log.h\"\n#include \"ui/util/Atlas.h\"\n";
  EXPECT_EQ(UpwardIncludes(root.Path()), std::vector<std::string>{"framework/localization/Widget.cpp: ui/util/Atlas.h"});
}

}  // namespace
