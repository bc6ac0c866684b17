// The game binary as a player starts it from a shell and as CI makes its
// screenshot runs: offscreen, Mesa's software GL, no audio device.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"

namespace {

struct GameRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class GameBinaryTest : public ::testing::Test {
 protected:
  GameRun Run(const std::string& args) const {
    GameRun run;
    // Under the sanitizers the leak check stays off: the GL driver leaves
    // allocations behind when SDL unloads it.
    const std::string command =
        "SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" GOMOKU_APP
        "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  // A screenshot run in this test's own data folder.
  GameRun Shot(const std::string& args) const {
    return Run("--data-dir '" + dir_.Path().string() + "/data' " + args);
  }
  std::string File(const char* name) const { return (dir_.Path() / name).string(); }

  Gomoku::Test::TempDir dir_;
};

TEST_F(GameBinaryTest, HelpPrintsTheOptionsAndExits) {
  const GameRun run = Run("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--data-dir", "--res-dir", "--lang", "--tv", "--server", "--screenshot", "--frames"})
    EXPECT_TRUE(Has(run.output, option)) << run.output;
  EXPECT_FALSE(Has(run.output, "Gomoku: language")) << "the game must not start";
}

TEST_F(GameBinaryTest, BadOptionsAreRefusedWithTheHelp) {
  for (const char* args : {"--fullscreen", "--frames 0", "--frames ten", "--screenshot", "--server http://x/"}) {
    const GameRun run = Run(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(Has(run.output, "--data-dir")) << run.output;
  }
  EXPECT_TRUE(Has(Run("--fullscreen").output, "unknown option \"--fullscreen\""));
}

// A run says what it does: the language and the data folder, no plans.
TEST_F(GameBinaryTest, StartUpNamesTheLanguageAndTheDataFolder) {
  const GameRun run = Shot("--lang vi --res-dir '" GOMOKU_RES_DIR "' --screenshot " + File("shot.png") + " --frames 4");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "Gomoku: language vi; the player's data lives in " + dir_.Path().string() + "/data"))
      << run.output;
  EXPECT_TRUE(Has(run.output, "客户端初始化结束")) << "the client starts against the desktop host";
  for (const char* plan : {"later", "comes", "not yet", "no window yet"}) EXPECT_FALSE(Has(run.output, plan)) << plan;
}

TEST_F(GameBinaryTest, EachPresetWritesAPictureOfItsShape) {
  struct Case {
    const char* flags;
    bool portrait;
  };
  for (const Case& c : {Case{"", true}, Case{"--tv --lang en", false}}) {
    SCOPED_TRACE(c.flags);
    const std::string png = File("shot.png");
    ASSERT_EQ(Shot(std::string(c.flags) + " --screenshot " + png + " --frames 3").status, 0);
    SDL_Surface* picture = IMG_Load(png.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w < picture->h, c.portrait);
    EXPECT_GT(picture->w, 100);
    SDL_FreeSurface(picture);
  }
}

// Enough frames of a screenshot run for the link to open and the first call to go out.
TEST_F(GameBinaryTest, TheServerOptionIsWhereTheClientLogsIn) {
  Gomoku::Test::FakeGameServer server;
  server.Answer("User.Online", "{}");
  const GameRun run = Shot("--server " + server.Url() + " --screenshot " + File("shot.png") + " --frames 300");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "[App] game server " + server.Url())) << run.output;
  const auto calls = server.FramesOfKind("Req");
  ASSERT_FALSE(calls.empty()) << run.output;
  EXPECT_EQ(Gomoku::Test::FakeGameServer::ActionOf(calls.front()), "User.Online");
}

TEST_F(GameBinaryTest, AnUnwritablePictureFails) {
  std::ofstream(File("file")) << "a file, not a folder";
  EXPECT_EQ(Shot("--screenshot " + File("file") + "/shot.png --frames 1").status, 1);
}

}  // namespace
