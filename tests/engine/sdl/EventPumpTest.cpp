// SDL events pushed through the real event pump reach the engine: pointers
// at the canvas point under them at any window size, keys as key codes,
// typed and composed text, and the window's pause, resume and quit. The
// immediate interface's buttons see the pointer first, from the top-left.
#include "engine/sdl/EventPump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/OffscreenWindow.h"

namespace Engine {
namespace {

// Notes every pointer event it receives, with its name.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler {
 public:
  // Must be set before the first event arrives, since Note writes through it unchecked. AddTarget
  // does this as soon as it adds the component.
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }

 private:
  // Entries read like "right down", so one shared list shows both which widget was reached and in
  // what order.
  void Note(const char* what) { log->push_back(gameObject()->Name() + " " + what); }
};

// One immediate button; counts its answers.
class OneButton : public GUIBehaviour {
 public:
  Rect rect;
  int answers = 0;
  // Adds one for each pass in which the button reports a click, so a click reported twice would
  // show as 2.
  void OnGUI() override { answers += GUI::Button(rect, "gm", {}) ? 1 : 0; }
};

// Feeds made-up SDL events into the real queue, lets the pump read them, and compares what the
// widgets logged or what the engine's input reports. Each test pushes its events first and then
// calls Pump, which stands for one frame.
class EventPumpTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // Opening the window can leave events of its own in the queue, and earlier tests may too. They
    // would mix with those pushed by the test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Application::Reset();
    Input::Reset();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    pump_ = std::make_unique<EventPump>(Win());
  }
  void TearDown() override {
    // The pump was built on the window, so it goes before the base class takes the window down.
    pump_.reset();
    Application::Reset();
    OffscreenWindowTest::TearDown();
  }

  // A 200 x 200 design canvas that fits the window by its height.
  RectTransform* DesignCanvas() {
    RectTransform* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>();
    scaler->referenceResolution = {200, 200};
    scaler->matchWidthOrHeight = 1;
    // Applies the new settings at once, so the canvas has its scale before the first pointer event
    // is placed on it.
    scaler->Apply();
    return canvas;
  }
  void AddTarget(Transform* canvas, const std::string& name, Vector2 at) {
    RectTransform* rt = MakeRect(name, canvas, {60, 60}, at);
    // The image gives the pointer something to hit; the recorder draws nothing itself.
    rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Recorder>()->log = &log_;
  }

  // SDL returns 1 when the event was queued and 0 when a filter dropped it. SDL copies the event,
  // so the local one may go out of scope.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position must be written to the member that belongs to the
    // event's type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    Push(e);
  }
  static void Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, not in pixels: 0.75 across a window
    // of 200 is pixel 150.
    e.tfinger.x = x, e.tfinger.y = y;
    Push(e);
  }
  static void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    Push(e);
  }
  static void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    Push(e);
  }
  void Pump() {
    // Poll takes in the queued events first, then BeginFrame starts the frame in which their key
    // presses and releases are visible to the checks.
    pump_->Poll();
    Input::BeginFrame();
  }

  std::unique_ptr<EventPump> pump_;
  std::vector<std::string> log_;
};

// The window point over design point (x, y) from the canvas centre, y up.
SDL_Point Over(Vector2 design, int width, int height) {
  // At 400 x 300 the scale is 1.5, so design point (50, 40) falls on 200 + 75 = 275 across and 150
  // - 60 = 90 down. The y sign flips because the window counts from the top.
  const float scale = height / 200.0f;
  return {static_cast<int>(width / 2 + design.x * scale), static_cast<int>(height / 2 - design.y * scale)};
}

TEST_F(EventPumpTest, AClickReachesTheWidgetUnderItAtEveryWindowSize) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{200, 200}, Size{400, 300}}) {
    SCOPED_TRACE(size.width);
    Win().Resize(size.width, size.height);
    ASSERT_EQ(Screen::Width(), size.width);
    // The reset also removes the event system made in SetUp, so a new one has to be added before
    // any pointer event can reach a widget.
    Runtime::Reset();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = DesignCanvas();
    AddTarget(canvas, "left", {-50, 40});
    AddTarget(canvas, "right", {50, 40});
    log_.clear();
    const SDL_Point at = Over({50, 40}, size.width, size.height);
    Mouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    Mouse(SDL_MOUSEBUTTONUP, at.x, at.y);
    Pump();
    // The left widget has to stay out of the log: a position scaled wrongly would reach it or
    // nothing at all.
    EXPECT_EQ(log_, (std::vector<std::string>{"right enter", "right down", "right up", "right click"}));
  }
}

TEST_F(EventPumpTest, MovesEnterExitAndDragAcrossWidgets) {
  RectTransform* canvas = DesignCanvas();
  AddTarget(canvas, "left", {-50, 0});
  AddTarget(canvas, "right", {50, 0});
  const SDL_Point left = Over({-50, 0}, kWidth, kHeight), right = Over({50, 0}, kWidth, kHeight);
  // Both moves wait in the queue for a single Pump, and the log must still show the stop on the
  // left. Handling the last position alone would lose its enter and exit.
  Mouse(SDL_MOUSEMOTION, left.x, left.y);
  Mouse(SDL_MOUSEMOTION, right.x, right.y);
  Pump();
  EXPECT_EQ(log_, (std::vector<std::string>{"left enter", "left exit", "right enter"}));
  log_.clear();
  Mouse(SDL_MOUSEBUTTONDOWN, right.x, right.y);
  // A move of 25 pixels is enough to begin a drag but stays on the widget, which reaches 30 from
  // its centre.
  Mouse(SDL_MOUSEMOTION, right.x + 25, right.y);
  Mouse(SDL_MOUSEBUTTONUP, right.x + 25, right.y);
  Pump();
  // The first four entries are fixed. Whatever may follow the release is left open, and the size
  // check keeps the indexes valid.
  ASSERT_GE(log_.size(), 4u);
  EXPECT_EQ(log_[0], "right down");
  EXPECT_EQ(log_[1], "right begin-drag");
  EXPECT_EQ(log_[2], "right drag");
  EXPECT_EQ(log_[3], "right up");
}

TEST_F(EventPumpTest, AFingerIsThePointerAndASecondFingerIsIgnored) {
  RectTransform* canvas = DesignCanvas();
  AddTarget(canvas, "left", {-50, 0});
  AddTarget(canvas, "right", {50, 0});
  Finger(SDL_FINGERDOWN, 0.75f, 0.5f, 1);
  // The second finger comes down and lifts over the left widget while the first is held. It must
  // neither log anything there nor end the first finger's press.
  Finger(SDL_FINGERDOWN, 0.25f, 0.5f, 2);
  Finger(SDL_FINGERUP, 0.25f, 0.5f, 2);
  Finger(SDL_FINGERUP, 0.75f, 0.5f, 1);
  Pump();
  EXPECT_EQ(log_, (std::vector<std::string>{"right enter", "right down", "right up", "right click"}));
}

TEST_F(EventPumpTest, AButtonOfTheInterfaceTakesTheClickFromTheWidgetUnderIt) {
  GUI::Reset();
  RectTransform* canvas = DesignCanvas();
  AddTarget(canvas, "under", {0, 60});  // window pixels 70..130 across, 10..70 from the top
  auto* button = GameObject::Create("gui")->AddComponent<OneButton>();
  button->rect = {70, 20, 60, 40};
  // Lays the button out before the click, so that its rectangle can claim the press at (100, 40).
  // The redraw after Pump then lets OnGUI collect the answer.
  GUI::Redraw();
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  Mouse(SDL_MOUSEBUTTONUP, 100, 40);
  Pump();
  GUI::Redraw();
  EXPECT_EQ(button->answers, 1);
  EXPECT_EQ(log_, std::vector<std::string>{});

  Mouse(SDL_MOUSEBUTTONDOWN, 100, 65);  // below the button, still on the widget
  Mouse(SDL_MOUSEBUTTONUP, 100, 65);
  Pump();
  GUI::Redraw();
  // Still 1: the earlier click is not reported again in a later pass, and one at 65 down misses
  // the button, which ends at 60.
  EXPECT_EQ(button->answers, 1);
  EXPECT_NE(std::find(log_.begin(), log_.end(), "under click"), log_.end());
  GUI::Reset();
}

TEST_F(EventPumpTest, KeysBecomeKeyCodesWithTheRemoteMapping) {
  struct Case {
    SDL_Keycode key;
    KeyCode code;
  };
  const Case cases[] = {
      {SDLK_UP, KeyCode::UpArrow},     {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_BACKSPACE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_MENU, KeyCode::Menu},
      {SDLK_HOME, KeyCode::Home},      {SDLK_a, KeyCode::A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Key(SDL_KEYDOWN, c.key);
    // Press and release go into separate frames, so each can be seen by itself. After the release
    // the key must no longer count as held.
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(c.code));
    Key(SDL_KEYUP, c.key);
    Pump();
    EXPECT_TRUE(Input::GetKeyUp(c.code));
    EXPECT_FALSE(Input::GetKey(c.code));
  }
}

TEST_F(EventPumpTest, TypedAndComposedTextReachTheFieldBeingEdited) {
  RectTransform* canvas = DesignCanvas();
  RectTransform* rt = MakeRect("field", canvas, {180, 40});
  rt->gameObject()->AddComponent<Image>();
  auto* field = rt->gameObject()->AddComponent<InputField>();
  RectTransform* label = MakeRect("label", rt, {180, 40});
  field->textComponent = label->gameObject()->AddComponent<Text>();
  // The field has to be active before the text events arrive, as typed text goes to the field
  // being edited.
  field->ActivateInputField();
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The event holds a fixed array, and snprintf keeps the text within it and ends it with a zero.
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "ab");
  Push(typed);
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "wu");
  Push(editing);
  Pump();
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(field->textComponent->text(), "abwu");  // the composition shows but is not text yet
  // Commits the composed text: "ab" becomes "ab五". The backspace then removes the whole character,
  // three bytes in UTF-8, and leaves "ab".
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "五");
  Push(typed);
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  Pump();
  EXPECT_EQ(field->text(), "ab");
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "backspace edits the field, it is not back";
  EXPECT_TRUE(SDL_IsTextInputActive());
  Key(SDL_KEYDOWN, SDLK_RETURN);
  Pump();
  EXPECT_FALSE(field->IsFocused());
  // Return takes the focus away in the Pump before; SDL's text input is checked after one more
  // frame.
  Pump();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(EventPumpTest, MinimisingPausesRestoringResumesAndClosingQuits) {
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Pump();
  EXPECT_TRUE(Application::IsPaused());
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  Pump();
  EXPECT_FALSE(Application::IsPaused());
  // Checked before the close event, so that the quit seen afterwards can come from nothing but
  // closing the window.
  EXPECT_FALSE(Application::QuitRequested());
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  Pump();
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace Engine
