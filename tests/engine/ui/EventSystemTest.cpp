/*
 * Drives pointer input through an EventSystem and compares the exact sequence of events that reach
 * the objects on its canvases. Tests build widgets under a canvas, send taps or separate down,
 * move and up steps in pixels, and read the log that the handlers write. That log is shared by the
 * whole file, so SetUp empties it and a test with several steps clears it between them. The hover
 * state is kept by the system from one step to the next, so the order of steps within a test
 * matters.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// Global so that handlers, including those of a struct local to a test, can write to it without a
// link to the fixture. Entries stand in the order of delivery, which the comparisons rely on.
std::vector<std::string> events;

// Writes "object:event" for every pointer event it receives.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }

 private:
  void Note(const char* what) { events.push_back(Name() + ":" + what); }
};

// Takes clicks and nothing else, so a log from it shows whether a click came through without
// enter, down or up entries around it.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { events.push_back(Name() + ":click"); }
};

class Refusing : public Graphic {
 public:
  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }
};

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, as the event system and canvas below are created on top of
    // it.
    UiTest::SetUp();
    events.clear();
    system_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas_ = MakeCanvas("Canvas", 0);
  }

  // An overlay canvas covering the screen, its origin in the screen's middle.
  RectTransform* MakeCanvas(const std::string& name, int order) {
    RectTransform* rt = MakeRect(name, nullptr, {1280, 720});
    rt->SetPosition({640, 360, 0});
    Add<Canvas>(rt)->sortingOrder = order;
    return rt;
  }

  // A raycast-target graphic with a recorder; positions relative to the middle.
  RectTransform* MakeWidget(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
    RectTransform* rt = MakeRect(name, parent, size, at);
    Add<Graphic>(rt);
    Add<Recorder>(rt);
    return rt;
  }

  // Turns an offset from the middle into screen pixels: {80, 0} becomes (720, 360). Inside the
  // fixture this name hides the engine's Screen class.
  static Vector2 Screen(Vector2 fromMiddle) { return {640 + fromMiddle.x, 360 + fromMiddle.y}; }

  EventSystem* system_ = nullptr;
  RectTransform* canvas_ = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, ATapGoesToTheTopmostGraphicOnly) {
  MakeWidget("below", canvas_, {200, 200});
  MakeWidget("above", canvas_, {100, 100});
  system_->Tap(Screen({0, 0}));
  EXPECT_EQ(events, (Events{"above:enter", "above:down", "above:up", "above:click"}));
  events.clear();
  // The upper widget reaches 50 pixels from the middle and the lower one 100, so 80 hits only the
  // lower. The exit comes first because the earlier tap left the pointer over the upper one.
  system_->Tap(Screen({80, 0}));  // outside the upper one
  EXPECT_EQ(events, (Events{"above:exit", "below:enter", "below:down", "below:up", "below:click"}));
}

TEST_F(EventSystemTest, HitTestsTakeDrawOrderAndEveryFilter) {
  struct Case {
    const char* what;
    // A plain function pointer is enough as the lambdas capture nothing. Each arrangement starts
    // from a scene in which "above" wins and changes what its case is about.
    void (*arrange)(RectTransform* below, RectTransform* above, RectTransform* canvas);
    const char* hit;
  };
  const Case cases[] = {
      {"later sibling draws above", [](RectTransform*, RectTransform*, RectTransform*) {}, "above"},
      {"not a raycast target",
       [](RectTransform*, RectTransform* above, RectTransform*) { above->GetComponent<Graphic>()->raycastTarget = false; },
       "below"},
      {"graphic disabled",
       [](RectTransform*, RectTransform* above, RectTransform*) { above->GetComponent<Graphic>()->SetEnabled(false); },
       "below"},
      {"object inactive", [](RectTransform*, RectTransform* above, RectTransform*) { above->gameObject()->SetActive(false); },
       "below"},
      {"canvas group lets hits through",
       [](RectTransform*, RectTransform* above, RectTransform*) {
         above->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       "below"},
      {"own raycast filter refuses",
       [](RectTransform*, RectTransform* above, RectTransform*) {
         // The ordinary graphic is taken out as a target, leaving the refusing one as the only
         // graphic of the object that could be hit.
         above->GetComponent<Graphic>()->raycastTarget = false;
         above->gameObject()->AddComponent<Refusing>();
       },
       "below"},
      {"outside a mask above it",
       [](RectTransform*, RectTransform* above, RectTransform* canvas) {
         // The mask is 10 by 10 pixels and 200 away on both axes, so the tested middle lies
         // outside it.
         RectTransform* mask = MakeRect("mask", canvas, {10, 10}, {200, 200});
         mask->gameObject()->AddComponent<Mask>();
         above->SetParent(mask, true);
       },
       "below"},
      {"higher canvas order wins over hierarchy",
       [](RectTransform* below, RectTransform*, RectTransform*) {
         // Order 5 beats the outer canvas's 0, although "below" comes earlier among the siblings.
         auto* nested = below->gameObject()->AddComponent<Canvas>();
         nested->overrideSorting = true;
         nested->sortingOrder = 5;
       },
       "below"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* below = MakeWidget("below", canvas_, {200, 200});
    RectTransform* above = MakeWidget("above", canvas_, {100, 100});
    c.arrange(below, above, canvas_);
    const auto hits = EventSystem::RaycastAll(Screen({0, 0}));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), c.hit);
    // The widgets go with their canvas, and at once, so the next case does not hit leftovers. The
    // member must then point to a new canvas, since the old one is gone.
    Object::DestroyImmediate(canvas_->gameObject());
    canvas_ = MakeCanvas("Canvas", 0);
  }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestEnabledHandler) {
  RectTransform* button = MakeWidget("button", canvas_, {100, 100});
  // The icon is what the pointer hits, but it has no handler, so the events go up to its parent.
  RectTransform* icon = MakeRect("icon", button, {50, 50});
  Add<Graphic>(icon);
  system_->Tap(Screen({0, 0}));
  EXPECT_EQ(events, (Events{"button:enter", "button:down", "button:up", "button:click"}));
  events.clear();
  button->GetComponent<Recorder>()->SetEnabled(false);
  system_->Tap(Screen({0, 0}));
  EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, ADragReleasesBeforeItEnds) {
  MakeWidget("board", canvas_, {400, 400});
  system_->PointerDown(Screen({0, 0}));
  system_->PointerMove(Screen({3, 0}));  // below the drag threshold
  // This move passes the threshold and gives both "begin" and the first "drag"; the next move
  // gives the second. The release is still over the board, so a click follows "up" and comes
  // before "end".
  system_->PointerMove(Screen({30, 0}));
  system_->PointerMove(Screen({60, 0}));
  system_->PointerUp(Screen({60, 0}));
  EXPECT_EQ(events, (Events{"board:enter", "board:down", "board:begin", "board:drag", "board:drag", "board:up",
                            "board:click", "board:end"}));
}

TEST_F(EventSystemTest, ADragTakenByAnAncestorCancelsThePressBelow) {
  RectTransform* list = MakeRect("list", canvas_, {400, 400});
  Add<Graphic>(list);
  struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { events.push_back("list:begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("list:drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("list:end"); }
  };
  Add<DragOnly>(list);
  RectTransform* cell = MakeRect("cell", list, {100, 100});
  Add<Graphic>(cell);
  Add<ClickOnly>(cell);
  system_->PointerDown(Screen({0, 0}));
  // The cell reaches 50 pixels from the middle, so a release at 40 is still inside it. The click
  // is missing because the list took the drag, not because the pointer left the cell.
  system_->PointerMove(Screen({0, 40}));
  system_->PointerUp(Screen({0, 40}));
  EXPECT_EQ(events, (Events{"list:begin", "list:drag", "list:end"}));
  events.clear();
  // The cancelling holds for that one press: a new tap clicks the cell again.
  system_->Tap(Screen({0, 0}));
  EXPECT_EQ(events, (Events{"cell:click"}));
}

TEST_F(EventSystemTest, MovingBetweenSiblingsExitsAndEntersBelowTheirCommonParent) {
  RectTransform* panel = MakeWidget("panel", canvas_, {600, 200});
  MakeWidget("left", panel, {100, 100}, {-200, 0});
  MakeWidget("right", panel, {100, 100}, {200, 0});
  system_->PointerMove(Screen({-200, 0}));
  EXPECT_EQ(events, (Events{"left:enter", "panel:enter"}));
  events.clear();
  // The panel contains both widgets, so the pointer never leaves it and it gets neither an exit
  // nor an enter. Going in and out both report the inner object before the panel.
  system_->PointerMove(Screen({200, 0}));
  EXPECT_EQ(events, (Events{"left:exit", "right:enter"}));
  events.clear();
  // 600 from the middle is still on the screen but beyond the panel, which ends at 300.
  system_->PointerMove(Screen({600, 0}));
  EXPECT_EQ(events, (Events{"right:exit", "panel:exit"}));
}

TEST_F(EventSystemTest, ANamedClickReachesEveryEnabledHandlerOfTheObject) {
  RectTransform* target = MakeRect("target", canvas_);
  Add<Recorder>(target);
  Add<ClickOnly>(target);
  // The object has three click handlers; the disabled one is passed over, leaving two entries.
  Add<ClickOnly>(target)->SetEnabled(false);
  PointerEventData data;
  EXPECT_TRUE(ExecuteEvents::SendPointerClick(target->gameObject(), data));
  EXPECT_EQ(events, (Events{"target:click", "target:click"}));
  // The result tells whether a handler took the click, so an object without one and a null object
  // both give false.
  EXPECT_FALSE(ExecuteEvents::SendPointerClick(MakeRect("nothing")->gameObject(), data));
  EXPECT_FALSE(ExecuteEvents::SendPointerClick(nullptr, data));
}

TEST_F(EventSystemTest, CurrentInstanceAndSelectedObject) {
  EXPECT_EQ(EventSystem::Current(), system_);
  GameObject* field = MakeRect("field")->gameObject();
  system_->SetSelectedGameObject(field);
  EXPECT_EQ(system_->CurrentSelectedGameObject(), field);
  // Destroying the selected object must clear the selection, or the system would hand out a
  // pointer to a dead object.
  Object::DestroyImmediate(field);
  EXPECT_EQ(system_->CurrentSelectedGameObject(), nullptr);
  system_->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCamera) {
  auto* eye = GameObject::Create("camera");
  eye->transform()->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  RectTransform* world = MakeRect("world", nullptr, {10, 10});
  auto* canvas = Add<Canvas>(world);
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->worldCamera = camera;
  MakeWidget("stone", world, {2, 2}, {2, 2});
  // The stone's centre, 2 units from the middle, is 144 pixels away. The stone spans 1 to 3 units,
  // or 72 to 216 pixels, on each axis.
  system_->Tap(Screen({2 * 72, 2 * 72}));  // 720 pixels over 10 units
  EXPECT_EQ(events, (Events{"stone:enter", "stone:down", "stone:up", "stone:click"}));
  EXPECT_EQ(system_->Pointer().clickCount, 1);
}

}  // namespace
}  // namespace Engine
