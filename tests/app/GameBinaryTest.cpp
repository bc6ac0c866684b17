// The game binary as a player starts it from a shell.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace {

struct GameRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

GameRun RunGame(const std::string& args) {
  GameRun run;
  const std::string command = std::string("'") + GOMOKU_GAME_BINARY + "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(GameBinaryTest, HelpPrintsTheOptionsAndExits) {
  const GameRun run = RunGame("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--data-dir", "--res-dir", "--lang"}) EXPECT_TRUE(Has(run.output, option)) << run.output;
  EXPECT_FALSE(Has(run.output, "engine loop")) << "the game must not start";
}

TEST(GameBinaryTest, AnUnknownOptionIsRefusedWithTheHelp) {
  const GameRun run = RunGame("--fullscreen");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.output, "unknown option \"--fullscreen\"")) << run.output;
  EXPECT_TRUE(Has(run.output, "--data-dir")) << run.output;
}

// A run says what it does: the language and the data folder, no plans.
TEST(GameBinaryTest, StartUpNamesTheLanguageAndTheDataFolder) {
  Gomoku::Test::TempDir data;
  const GameRun run = RunGame("--lang vi --data-dir '" + data.Path().string() + "' --res-dir '" GOMOKU_RES_DIR "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.output, "Gomoku: language vi; the player's data lives in " + data.Path().string()))
      << run.output;
  for (const char* plan : {"later", "comes", "not yet", "no window yet"}) EXPECT_FALSE(Has(run.output, plan)) << plan;
}

}  // namespace
