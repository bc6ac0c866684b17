/*
 * Checks the command-line parser without starting the game: accepted values, defaults, refusals
 * and the help text. The tests of parsing go through the local Parse helper, which builds an
 * argument array as main would receive it, and read the resulting options or error text.
 */
#include "app/GameOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Gomoku::GameOptions;
using OriPlugin::Localization::LanguageEnum;

GameOptions Parse(std::vector<const char*> args) {
  // The program name takes the first place, as in a real argv, so the test cases list only the
  // options themselves.
  args.insert(args.begin(), "gomoku");
  return GameOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(GameOptionsTest, ReadsTheLanguageAndLeavesTheFoldersToTheDataFolders) {
  const GameOptions options = Parse({"--data-dir", "/tmp/x", "--lang", "ZHT", "--res-dir=/opt/res"});
  EXPECT_EQ(options.error, "");
  EXPECT_FALSE(options.help);
  // The language name is matched regardless of case here: "ZHT" gives zht.
  EXPECT_EQ(options.lang, LanguageEnum::zht);
  EXPECT_EQ(Parse({"--lang=vi"}).lang, LanguageEnum::vi);
  // No --lang leaves the language unset rather than at a default, so a caller can tell an absent
  // option from a chosen one.
  EXPECT_EQ(Parse({}).lang, std::nullopt);
  EXPECT_TRUE(Parse({"--data-dir", "/tmp/x", "-h"}).help);
  EXPECT_TRUE(Parse({"--help"}).help);
}

TEST(GameOptionsTest, ReadsTheWindowServerAndScreenshotOptionsInBothForms) {
  const GameOptions options =
      Parse({"--tv", "--server", "wss://game.example/ws", "--screenshot", "out.png", "--frames=5"});
  EXPECT_EQ(options.error, "");
  EXPECT_TRUE(options.tv);
  EXPECT_EQ(options.server, "wss://game.example/ws");
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.frames, 5);

  const GameOptions none = Parse({});
  EXPECT_FALSE(none.tv);
  EXPECT_TRUE(none.screenshot.empty());
  EXPECT_EQ(none.frames, 30);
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
      {{"--tvx"}, "unknown option \"--tvx\""},
      {{"--frames", "0"}, "--frames takes a whole number above 0, not \"0\""},
      {{"--frames", "ten"}, "--frames takes a whole number above 0, not \"ten\""},
      {{"--frames=3x"}, "--frames takes a whole number above 0, not \"3x\""},
      {{"--screenshot"}, "--screenshot takes a file"},
      {{"--server="}, "--server takes an address"},
      {{"--server", "http://game.example/"}, "--server takes a ws:// or wss:// address, not \"http://game.example/\""},
      {{"--server", "ws://"}, "--server takes a ws:// or wss:// address, not \"ws://\""},
  };
  // The whole message is compared, so any change of wording in the parser must be made in the
  // table too.
  for (const auto& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
}

TEST(GameOptionsTest, TheHelpNamesEveryOption) {
  const std::string help = GameOptions::Help();
  for (const char* option : {"--data-dir", "--res-dir", "--lang", "--tv", "--server", "--screenshot", "--frames", "--help", ".local/share/gomoku"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
