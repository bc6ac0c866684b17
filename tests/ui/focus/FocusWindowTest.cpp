// A focus scene in the game window, driven by key events through the real
// SDL event pump: the highlight moves with the arrows, is drawn over the
// focused control, and OK presses it.
#include <SDL2/SDL.h>

#include <memory>

#include "engine/Application.h"
#include "engine/sdl/EventPump.h"
#include "engine/ui/Image.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusFinger.h"

namespace FocusTest {
namespace {

using Engine::Color32;

// The centre of the window, to which the items' offsets are added to find their pixels. Heights
// count upwards: the item at y = 60 is read at kCy + 60.
constexpr int kCx = OffscreenWindowTest::kWidth / 2, kCy = OffscreenWindowTest::kHeight / 2;
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class FocusWindowTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // Drops events still queued from before the test, so that the pump delivers only the keys
    // pushed here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Engine::Application::Reset();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    // The component types must be registered before a template that names them is instantiated.
    Engine::RegisterUiComponents();
    OriPlugin::Focus::FocusComponents::Register();
    Engine::ComponentFactory::Register<ClickCounter>("Test.ClickCounter");
    pump_ = std::make_unique<Engine::EventPump>(Win());
    FocusManager::Ins()->SetEnable(true);
  }
  void TearDown() override {
    // The pump was made for the fixture's window, so it goes before the base class tears down.
    pump_.reset();
    Engine::Application::Reset();
    OffscreenWindowTest::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Polling comes before the tick, so a key pushed ahead of the call is seen in the first of
      // these frames.
      pump_->Poll();
      Engine::Runtime::Tick(kFrame);
    }
  }
  // The key as the window reports it: down in one frame, up in the next.
  void Press(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = key;
      // SDL returns 1 only when the event was queued; 0 means a filter dropped it. A failure
      // leaves Press, not the calling test.
      ASSERT_EQ(SDL_PushEvent(&event), 1);
      Frames(1);
    }
  }

  std::unique_ptr<Engine::EventPump> pump_;
  std::shared_ptr<Engine::ManualClock> clock_;
};

TEST_F(FocusWindowTest, ArrowKeysMoveTheDrawnHighlightAndOkPressesTheFocusedControl) {
  Engine::RectTransform* canvas = MakeCanvas();
  const std::string items = Item("Left", -50, 0) + ", " + Item("Right", 50, 0) + ", " + Item("Top", 50, 60);
  Engine::GameObject* scene = Engine::Template::Parse(Scope("Scene", items))->Instantiate(canvas);
  // Drawn after the scene: a red square over the focused control.
  Engine::RectTransform* highlight = MakeRect("Finger", canvas, {30, 30});
  highlight->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color::Red());
  auto* finger = highlight->gameObject()->AddComponent<FocusFinger>();
  // The finger moves the very rectangle that carries the red image, so the captured pixels show
  // where it is.
  finger->traContent = highlight;
  // Leaves time for the scene to register and for the first focus to be chosen.
  Frames(10);

  auto focused = [&] { return FocusManager::Ins()->CurrentFocusItem.Get(); };
  auto item = [&](const char* name) { return scene->transform()->Find(name)->gameObject()->GetComponent<FocusItem>(); };
  ASSERT_EQ(focused(), item("Left"));
  Engine::Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx - 50, kCy), kRed)) << "the highlight on the first control";
  // The highlight is 30 wide and reaches 15 from its centre, so a sample 13 away is still inside
  // it.
  EXPECT_TRUE(Near(picture.At(kCx - 50 + 13, kCy), kRed)) << "it is larger than the control";
  EXPECT_TRUE(Near(picture.At(kCx + 50, kCy), kWhite)) << "the other control is plain";

  Press(SDLK_RIGHT);
  EXPECT_EQ(focused(), item("Right"));
  // An arrow move glides, so a picture taken at once could show the highlight between the two
  // controls.
  Frames(60);  // the glide settles
  picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx + 50, kCy), kRed)) << "the highlight followed the right arrow";
  EXPECT_TRUE(Near(picture.At(kCx - 50, kCy), kWhite)) << "and left the first control";

  Press(SDLK_UP);
  EXPECT_EQ(focused(), item("Top"));
  Frames(60);
  picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx + 50, kCy + 60), kRed));
  EXPECT_TRUE(Near(picture.At(kCx + 50, kCy), kWhite));

  // The press is a down and an up event over two frames, yet it must count as a single click, and
  // only on the control that holds the focus.
  Press(SDLK_RETURN);
  EXPECT_EQ(item("Top")->GetComponent<ClickCounter>()->clicks, 1);
  EXPECT_EQ(item("Right")->GetComponent<ClickCounter>()->clicks, 0);
}

}  // namespace
}  // namespace FocusTest
