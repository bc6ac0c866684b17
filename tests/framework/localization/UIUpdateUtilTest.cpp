/*
 * Checks how a file path is cut down to the path below its resource folder, with or without the
 * extension.
 */
#include "framework/localization/UIUpdateUtil.h"

#include <gtest/gtest.h>

namespace {

using OriPlugin::UI::UIUpdateUtil;

TEST(UIUpdateUtilTest, FilePathsInsideAResourceFolderBecomeResourcePaths) {
  struct Case {
    const char* path;
    bool withExt;
    std::optional<std::string> result;
  };
  // GameResources counts as a resource folder as well as Resources. A path with no such folder
  // gives nullopt, not an empty string.
  const Case cases[] = {
      {"/game/Assets/Resources/UI/MainBoard.prefab", false, "UI/MainBoard"},
      {"/game/Assets/Resources/UI/MainBoard.prefab", true, "UI/MainBoard.prefab"},
      {"Assets/Art/Resources/Qizi/Heizi.png", false, "Qizi/Heizi"},
      {"Assets/GameResources/Book/index.txt", false, "Book/index"},
      {"/game/Assets/Resources/README", false, "README"},
      {"/game/Assets/Art/MainBoard.prefab", false, std::nullopt},
      {"MainBoard.prefab", false, std::nullopt},
      {"/Resources/a.txt", false, "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIUpdateUtil::GetResourcePath(c.path, c.withExt), c.result) << c.path;
}

TEST(UIUpdateUtilTest, TheHundredthAncestorIsUsedWhenNoneIsAResourceFolder) {
  std::string path;
  for (int i = 0; i < 120; ++i) path += "d" + std::to_string(i) + "/";
  path += "file.txt";
  // The nearest ancestor is d0/.../d119, the hundredth d0/.../d20.
  std::string expected;
  // Counting upwards from d119 as the first, the hundredth is 119 - 99 = d20; the result starts
  // just below it, at d21.
  for (int i = 21; i < 120; ++i) expected += "d" + std::to_string(i) + "/";
  expected += "file";
  EXPECT_EQ(UIUpdateUtil::GetResourcePath(path, false), expected);
}

}  // namespace
