#include "framework/update/PatchFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

using OriPlugin::Update::PatchFiles;
namespace fs = std::filesystem;

TEST(PatchFilesTest, OnlyOnePlainComponentInsideTheFolderBecomesAFileName) {
  Gomoku::Test::TempDir root;
  const fs::path folder = root.Path() / "Update";
  fs::create_directories(folder);
  fs::create_directory_symlink(root.Path(), folder / "outside");
  struct Case {
    std::string name;
    std::string reason;  // a part of the refusal
  };
  const std::vector<Case> hostile = {
      {"", "empty patch name"},
      {".", "names a folder"},
      {"..", "names a folder"},
      {"../escape", "path separator"},
      {"a/b", "path separator"},
      {"/etc/passwd", "path separator"},
      {"..\\escape", "path separator"},
      {std::string("a\0b", 3), "control character"},
      {"line\nbreak", "control character"},
      {"tab\there", "control character"},
      {"del\x7f", "control character"},
      {std::string(256, 'x'), "longer than 255 bytes"},
      {".patchIndex", "reserved for the patch index"},
      {".patchIndex.download", "reserved for the patch index"},
      {"outside", "leaves the download folder"},
  };
  for (const Case& c : hostile) {
    const auto refusal = PatchFiles::NameRefusal(c.name, folder);
    ASSERT_TRUE(refusal) << c.name;
    EXPECT_NE(refusal->find(c.reason), std::string::npos) << c.name << ": " << *refusal;
    // The name is shown encoded: no control character reaches a log line.
    EXPECT_EQ(refusal->find('\n'), std::string::npos);
  }
  for (const std::string& good : std::vector<std::string>{"UI_!_MainBoard", "language", "Book_!_EndGame_!_index", "..hidden", "a.b", "空格 名",
                           std::string(255, 'y')})
    EXPECT_FALSE(PatchFiles::NameRefusal(good, folder)) << good;
}

TEST(PatchFilesTest, TheAddressPatternIsFilledByLiteralReplacementOnly) {
  struct Case {
    std::string pattern, name;
    int version;
    std::string address;
  };
  const std::vector<Case> cases = {
      {"http://h/PatchDownload/{0}-{1}", "UI_!_MainBoard", 3, "http://h/PatchDownload/UI_%21_MainBoard-3"},
      {"http://h/{1}/{0}?v={1}", "a b", 12, "http://h/12/a%20b?v=12"},
      {"http://h/%s%n%d/{2}/{{0}}/{0", "x", 1, "http://h/%s%n%d/{2}/{x}/{0"},
      {"http://h/{0}", "é?#&=", 1, "http://h/%C3%A9%3F%23%26%3D"},
      {"http://h/fixed", "x", 1, "http://h/fixed"},
  };
  for (const Case& c : cases) EXPECT_EQ(PatchFiles::PatchAddress(c.pattern, c.name, c.version), c.address) << c.pattern;
}

TEST(PatchFilesTest, ReplacingAFileGoesThroughTheTemporaryFileAndLeavesNoneBehind) {
  Gomoku::Test::TempDir root;
  const fs::path file = root.Path() / "Update" / "live";
  const fs::path temp = root.Path() / "Update" / ".part";
  std::string failure;
  ASSERT_TRUE(PatchFiles::ReplaceFile(file, temp, "first", failure)) << failure;
  ASSERT_TRUE(PatchFiles::ReplaceFile(file, temp, "second", failure)) << failure;
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_TRUE(PatchFiles::Matches(file, "A9F0E61A137D86AA9DB53465E0801612"));  // MD5("second"), upper case
  // A temporary file that cannot be written leaves the live one as it was.
  EXPECT_FALSE(PatchFiles::ReplaceFile(file, root.Path() / "missing" / "dir" / ".part", "third", failure));
  EXPECT_NE(failure.find("cannot write"), std::string::npos);
  EXPECT_TRUE(PatchFiles::Matches(file, "a9f0e61a137d86aa9db53465e0801612"));
  EXPECT_FALSE(PatchFiles::Matches(root.Path() / "absent", "a9f0e61a137d86aa9db53465e0801612"));
}

}  // namespace
