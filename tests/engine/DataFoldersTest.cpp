/*
 * Checks where the writable data, the read-only data and the resources are looked for, given
 * options, environment variables and defaults. The chosen folders, the settings store and the
 * environment are shared by the whole process. The fixture therefore resets the folders around
 * each test and drops the store afterwards, while ScopedEnv restores the variables.
 */
#include "engine/DataFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, since setenv may invalidate what getenv returned. An unset
    // variable leaves old_ empty, which differs from one set to empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value removes the variable for the length of the test.
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Kept as a pointer, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolders::Reset(); }
  void TearDown() override {
    DataFolders::Reset();
    Settings::SetStore(nullptr);
  }
};

TEST_F(DataFoldersTest, WritableFolderPrefersOptionThenEnvironmentThenXdg) {
  // Stays set throughout, so every later source has to win over it.
  ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
  {
    ScopedEnv env("GOMOKU_DATA_DIR", nullptr);
    EXPECT_EQ(DataFolders::WritableData(), "/xdg/data/gomoku");
  }
  // Forgets the folder read above, so the next read starts from the environment again.
  DataFolders::Reset();
  ScopedEnv env("GOMOKU_DATA_DIR", "/from/env");
  EXPECT_EQ(DataFolders::WritableData(), "/from/env");

  // Options it does not know, such as --other, are passed over. The value may follow as its own
  // argument or be joined with an equals sign.
  const char* argv[] = {"gomoku", "--other", "--data-dir", "/from/option"};
  DataFolders::ApplyCommandLine(4, argv);
  EXPECT_EQ(DataFolders::WritableData(), "/from/option");

  const char* joined[] = {"gomoku", "--data-dir=/joined", "--res-dir=/res/here"};
  DataFolders::ApplyCommandLine(3, joined);
  // A later command line replaces the folder set by an earlier one.
  EXPECT_EQ(DataFolders::WritableData(), "/joined");
  EXPECT_EQ(DataFolders::BuiltInResources(), "/res/here");
}

TEST_F(DataFoldersTest, WithoutXdgTheFolderLiesUnderHome) {
  ScopedEnv env("GOMOKU_DATA_DIR", nullptr);
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", "/home/player");
  EXPECT_EQ(DataFolders::WritableData(), "/home/player/.local/share/gomoku");
}

TEST_F(DataFoldersTest, ReadOnlyDataFollowsTheResourcesUnlessOverridden) {
  DataFolders::SetBuiltInResources("/game/res");
  EXPECT_EQ(DataFolders::ReadOnlyData(), "/game/res/ReadOnlyData");
  DataFolders::SetReadOnlyData("/elsewhere");
  EXPECT_EQ(DataFolders::ReadOnlyData(), "/elsewhere");
  // Moving the resources no longer moves the read-only folder once that was set by hand.
  DataFolders::SetBuiltInResources("/other/res");
  EXPECT_EQ(DataFolders::ReadOnlyData(), "/elsewhere");
}

TEST_F(DataFoldersTest, ResourcesAreFoundByEnvironmentOrBesideTheBinary) {
  {
    ScopedEnv env("GOMOKU_RES_DIR", "/env/res");
    EXPECT_EQ(DataFolders::BuiltInResources(), "/env/res");
  }
  DataFolders::Reset();
  ScopedEnv env("GOMOKU_RES_DIR", nullptr);
  // Outside quotes GOMOKU_RES_DIR is a path fixed at build time; the environment variable of the
  // same name was removed just above.
  if (!std::filesystem::is_directory(GOMOKU_RES_DIR)) GTEST_SKIP() << "no res/ in this tree yet";
  // The test binary lies in the build tree under the source tree's root.
  EXPECT_EQ(std::filesystem::weakly_canonical(DataFolders::BuiltInResources()),
            std::filesystem::weakly_canonical(GOMOKU_RES_DIR));
}

TEST_F(DataFoldersTest, FileSettingsStoreLivesInTheWritableFolder) {
  Gomoku::Test::TempDir dir;
  // Neither subfolder exists yet, so saving a setting has to create them.
  DataFolders::SetWritableData(dir.Path() / "not" / "yet");
  auto store = DataFolders::UseFileSettingsStore();
  Settings::Store().SetString("lang", "en");
  EXPECT_EQ(store->File(), dir.Path() / "not" / "yet" / "settings");
  // A second store opened on the same file reads the value, so it reached the disk and not just
  // the first store's memory.
  EXPECT_EQ(FileSettingsStore(store->File()).GetString("lang"), "en");
}

}  // namespace
}  // namespace Engine
