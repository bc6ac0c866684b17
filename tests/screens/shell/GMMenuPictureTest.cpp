// The developer overlay drawn for real over a scene on a hidden window: five
// framed buttons down the left with their texts, written as a PNG into a
// temporary folder, or into the folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "screens/shell/GMMenu.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {
namespace {

class GMMenuPictureTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    Engine::GUI::Reset();
    Win().Resize(480, 640);
  }
  void TearDown() override {
    Engine::GUI::Reset();
    OffscreenWindowTest::TearDown();
  }
  std::filesystem::path Folder() const {
    const char* kept = std::getenv("GOMOKU_PICTURES");
    return kept ? std::filesystem::path(kept) : temp_.Path();
  }

  TempDir temp_;
};

TEST_F(GMMenuPictureTest, FiveFramedButtonsWithTheirTextsOverTheScene) {
  Engine::RectTransform* canvas = MakeCanvas();
  Engine::RectTransform* scene = MakeRect("Scene", canvas, {0, 0});
  scene->StretchOverParent();
  scene->gameObject()->AddComponent<Engine::Image>()->SetColor({0.25f, 0.45f, 0.3f});
  Engine::GameObject::Create("GMMenu")->AddComponent<Shell::GMMenu>();
  Win().Present();
  ASSERT_TRUE(Win().SaveScreenshot(Folder() / "gm_menu.png"));

  const Engine::Window::Picture picture = Win().Capture();
  auto pixel = [&](float x, float y) {
    return picture.pixels[static_cast<size_t>(static_cast<int>(y) * picture.width + static_cast<int>(x))];
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Engine::Rect r = Shell::GMMenu::ButtonRect(i);
    EXPECT_GT(pixel(r.x, r.y).r, 150);          // the light frame
    EXPECT_LT(pixel(r.x + 4, r.y + 4).r, 90);   // the dark box
    int white = 0;
    for (float y = r.y; y < r.YMax(); ++y)
      for (float x = r.x; x < r.XMax(); ++x) {
        const Engine::Color32 p = pixel(x, y);
        white += p.r > 230 && p.g > 230 && p.b > 230 ? 1 : 0;
      }
    EXPECT_GT(white, 80);  // its text at 25 px
  }
  const Engine::Rect last = Shell::GMMenu::ButtonRect(4);
  EXPECT_TRUE(Near(pixel(last.x, last.YMax() + 10), {64, 115, 77, 255}, 4));  // the scene below them
}

}  // namespace
}  // namespace Gomoku::Test
