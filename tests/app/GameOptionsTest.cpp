#include "app/GameOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Gomoku::GameOptions;
using OriPlugin::Localization::LanguageEnum;

GameOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "gomoku");
  return GameOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(GameOptionsTest, ReadsTheLanguageAndLeavesTheFoldersToTheDataFolders) {
  const GameOptions options = Parse({"--data-dir", "/tmp/x", "--lang", "ZHT", "--res-dir=/opt/res"});
  EXPECT_EQ(options.error, "");
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.lang, LanguageEnum::zht);
  EXPECT_EQ(Parse({"--lang=vi"}).lang, LanguageEnum::vi);
  EXPECT_EQ(Parse({}).lang, std::nullopt);
  EXPECT_TRUE(Parse({"--data-dir", "/tmp/x", "-h"}).help);
  EXPECT_TRUE(Parse({"--help"}).help);
}

TEST(GameOptionsTest, RefusesWhatItDoesNotKnow) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--lang", "klingon"}, "--lang takes zh, zht, en, fr or vi, not \"klingon\""},
      {{"--lang", "unkonwn"}, "--lang takes zh, zht, en, fr or vi, not \"unkonwn\""},
      {{"--lang"}, "--lang takes zh, zht, en, fr or vi, not \"\""},
      {{"--data-dir"}, "--data-dir takes a folder"},
      {{"--res-dir="}, "--res-dir takes a folder"},
      {{"--window"}, "unknown option \"--window\""},
      {{"play"}, "unknown option \"play\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
}

TEST(GameOptionsTest, TheHelpNamesEveryOption) {
  const std::string help = GameOptions::Help();
  for (const char* option : {"--data-dir", "--res-dir", "--lang", "--help", ".local/share/gomoku"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
