/*
 * Checks that settings survive a reopen, a damaged file and a lost file, by writing through one
 * store and reading through a second one on the same path. Each write keeps the previous file as a
 * backup, which is what the recovery tests read from. The last test covers the store used when
 * none has been set.
 */
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

TEST(SettingsStore, FileStoreKeepsEveryKeyAcrossReopen) {
  Gomoku::Test::TempDir dir;
  const auto file = dir.Path() / "prefs";
  {
    // The inner scope destroys the first store, so the reopened one can only know what reached the
    // disk.
    FileSettingsStore store(file);
    store.SetString("a", "1");
    // Key and value hold the characters a line-based key=value format trips over. An unescaped %41
    // could come back as the letter A if the reader decodes percent codes.
    store.SetString("odd=key\n", "line\nbreak %41");
    store.SetString("a", "2");
  }
  FileSettingsStore reopened(file);
  EXPECT_EQ(reopened.GetString("a"), "2");
  EXPECT_EQ(reopened.GetString("odd=key\n"), "line\nbreak %41");
  EXPECT_EQ(reopened.GetString("missing"), "");
  EXPECT_FALSE(reopened.HasKey("missing"));
}

TEST(SettingsStore, TornOrCorruptFileFallsBackToLastGoodOne) {
  for (const std::string damage : {"truncate", "garbage", "flipbyte", "empty"}) {
    SCOPED_TRACE(damage);
    Gomoku::Test::TempDir dir;
    const auto file = dir.Path() / "prefs";
    {
      FileSettingsStore store(file);
      store.SetString("coins", "100");
      store.SetString("lang", "en");  // the second write leaves the first file as backup
    }
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (damage == "truncate") text.resize(text.size() / 2);
    if (damage == "garbage") text = "\x01\x02 not a store";
    // Turns 100 into 900: same length and still a plausible value, so it takes a check over the
    // content to notice it.
    if (damage == "flipbyte") text[text.find("100")] = '9';
    if (damage == "empty") text.clear();
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the reopen.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    LogCapture log;
    FileSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetString("coins"), "100");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
  }
}

TEST(SettingsStore, CrashBetweenRenamesStillFindsBackup) {
  Gomoku::Test::TempDir dir;
  const auto file = dir.Path() / "prefs";
  {
    FileSettingsStore store(file);
    // This first write is what the backup holds once k2 is written, hence only k is looked up
    // later.
    store.SetString("k", "v");
    store.SetString("k2", "v2");
  }
  std::filesystem::remove(file);  // as if the process died after moving the old file aside
  FileSettingsStore reopened(file);
  EXPECT_EQ(reopened.GetString("k"), "v");
}

TEST(SettingsStore, MemoryStoreIsTheDefault) {
  // Null selects the default store, so the test does not depend on one set earlier.
  Settings::SetStore(nullptr);
  Settings::Store().SetString("x", "y");
  EXPECT_EQ(Settings::Store().GetString("x"), "y");
  Settings::Store().DeleteKey("x");
  EXPECT_FALSE(Settings::Store().HasKey("x"));
}

}  // namespace
}  // namespace Engine
