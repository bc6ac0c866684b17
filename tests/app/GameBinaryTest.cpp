// The game binary's command line, and its screenshot runs as CI makes them:
// offscreen, Mesa's software GL, no audio device.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tests/support/TempDir.h"

namespace {

AppOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "gomoku");
  return AppOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(AppOptionsTest, ReadsEachOptionInBothForms) {
  const AppOptions options = Parse({"--tv", "--lang=vi", "--server", "wss://game.example/ws", "--data-dir", "/tmp/d",
                                    "--res-dir=/tmp/r", "--screenshot", "out.png", "--frames=5"});
  EXPECT_TRUE(options.errors.empty());
  EXPECT_TRUE(options.tv);
  EXPECT_EQ(options.lang, "vi");
  EXPECT_EQ(options.server, "wss://game.example/ws");
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.frames, 5);

  const AppOptions none = Parse({});
  EXPECT_FALSE(none.tv);
  EXPECT_TRUE(none.screenshot.empty());
  EXPECT_EQ(none.frames, 30);
}

TEST(AppOptionsTest, OptionsThatCannotBeReadAreErrors) {
  const std::vector<std::vector<const char*>> bad = {
      {"--frames", "0"}, {"--frames", "ten"}, {"--frames=3x"}, {"--screenshot"}, {"--screenshot="}, {"--fullscreen"},
      {"--tvx"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.front());
    EXPECT_EQ(Parse(args).errors.size(), 1u);
  }
}

class GameBinaryTest : public ::testing::Test {
 protected:
  // The binary's exit status. Under the sanitizers the leak check stays
  // off: the GL driver leaves allocations behind when SDL unloads it.
  int Run(const std::string& args) const {
    const std::string command =
        "SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" GOMOKU_APP
                                "' --data-dir '" + dir_.Path().string() + "/data' " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string File(const char* name) const { return (dir_.Path() / name).string(); }

  Gomoku::Test::TempDir dir_;
};

TEST_F(GameBinaryTest, EachPresetWritesAPictureOfItsShape) {
  struct Case {
    const char* flags;
    bool portrait;
  };
  for (const Case& c : {Case{"", true}, Case{"--tv --lang en", false}}) {
    SCOPED_TRACE(c.flags);
    const std::string png = File("shot.png");
    ASSERT_EQ(Run(std::string(c.flags) + " --screenshot " + png + " --frames 3"), 0);
    SDL_Surface* picture = IMG_Load(png.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w < picture->h, c.portrait);
    EXPECT_GT(picture->w, 100);
    SDL_FreeSurface(picture);
  }
}

TEST_F(GameBinaryTest, BadOptionsAndUnwritablePicturesFail) {
  EXPECT_EQ(Run("--frames 0"), 2);
  EXPECT_EQ(Run("--no-such-option"), 2);
  std::ofstream(File("file")) << "a file, not a folder";
  EXPECT_EQ(Run("--screenshot " + File("file") + "/shot.png --frames 1"), 1);
}

}  // namespace
