// A round trip through the screen stack with the remote: the first focus,
// arrow moves, OK opening a dialog, Back closing it and the focus returning
// to the control that opened it, with the highlight following.
#include "engine/ui/Selectable.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusFinger.h"
#include "ui/stack/UIStack.h"

namespace FocusTest {
namespace {

using Engine::KeyCode;

// Gives every new group a focus scope, as the menu stack does in TV mode.
class FocusStack : public OriUI::UIStack {
 public:
  void OnUIGroupCreated(OriUI::UIGroup& group) override {
    group.gameObject()->AddComponent<OriPlugin::Focus::FocusRoot>();
  }
};

std::string Button(const std::string& name, float x, float y, const std::string& more = "") {
  return Item(name, x, y, "OriPlugin.Focus.FocusItem", "{}", R"(, {"type": "Engine.Button"})" + more);
}

class FocusStackTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    finger = Engine::GameObject::Create<Engine::RectTransform>("Finger")->AddComponent<FocusFinger>();
    stack = Engine::GameObject::Create<Engine::RectTransform>("Stack")->AddComponent<FocusStack>();
    main = Engine::Template::Parse(R"({"name": "Main", "transform": {"type": "Engine.RectTransform"}, "children": [)" +
                                   Button("Left", -200, 0) + ", " + Button("Open", 0, 0) + ", " + Button("Right", 200, 0) + "]}");
    dialog = Engine::Template::Parse(R"({"name": "Dialog", "transform": {"type": "Engine.RectTransform"}, "children": [)" +
                                     Button("Close", 0, -100, R"(, {"type": "OriPlugin.Focus.FocusCancelItem"})") + ", " +
                                     Button("Other", 0, 100) + "]}");
  }

  Engine::GameObject* Screen(const OriUI::UIGroupPtr& group) const { return group->Items().front().Instance(); }
  static Engine::Vector2 Where(const FocusItem* item) { return static_cast<Engine::Vector2>(item->GetFocusPos(false)); }
  Engine::Vector2 FingerAt() const { return static_cast<Engine::Vector2>(finger->transform()->Position()); }

  FocusFinger* finger = nullptr;
  FocusStack* stack = nullptr;
  std::shared_ptr<Engine::Template> main, dialog;
};

TEST_F(FocusStackTest, OkOpensADialogAndBackReturnsTheFocusToItsOpener) {
  Engine::GameObject* menu = Screen(stack->Cover({main}, false, {}));
  FocusItem* open = Find(menu, "Open");
  open->GetComponent<Engine::Button>()->onClick.AddListener([this] {
    Engine::GameObject* shown = Screen(stack->Overlay({dialog}, {}));
    Find(shown, "Close")->GetComponent<Engine::Button>()->onClick.AddListener([this] { stack->Back(true); });
  });
  Frames(3);  // a new screen takes the focus within three frames
  ASSERT_EQ(Current(), Find(menu, "Left"));
  Frames();
  EXPECT_EQ(FingerAt(), Where(Current()));  // chosen without a key: the highlight jumps

  Key(KeyCode::RightArrow);
  ASSERT_EQ(Current(), open);
  EXPECT_NE(FingerAt(), Where(open));  // an arrow move glides
  Frames(60);
  EXPECT_NEAR(FingerAt().x, Where(open).x, 0.01f);

  Key(KeyCode::Return);
  Frames(3);
  ASSERT_EQ(stack->Pages.size(), 1u);
  Engine::GameObject* shown = Screen(stack->Pages.back()->Groups.back());
  EXPECT_EQ(Current(), Find(shown, "Close"));
  EXPECT_TRUE(open->FirstFocus);
  Key(KeyCode::UpArrow);
  EXPECT_EQ(Current(), Find(shown, "Other"));
  Key(KeyCode::LeftArrow);  // nothing of the screen beneath is reachable
  EXPECT_EQ(Current(), Find(shown, "Other"));

  Key(KeyCode::Escape);  // Back clicks the dialog's cancel item wherever the focus is
  Frames(2);  // a closed screen gives the focus back within two frames
  EXPECT_EQ(Current(), open);
  EXPECT_EQ(Manager().Containers.size(), 1u);
}

TEST_F(FocusStackTest, CoveringAScreenMovesTheFocusAndUncoveringReturnsIt) {
  Engine::GameObject* menu = Screen(stack->Cover({main}, false, {}));
  Frames(3);
  Key(KeyCode::RightArrow);
  Key(KeyCode::Return);  // the click makes Open the preferred item of its screen
  stack->Cover({dialog}, false, {});
  Frames(3);
  EXPECT_EQ(Current()->gameObject()->Name(), "Close");
  stack->Back(true);
  Frames(3);
  EXPECT_EQ(Current(), Find(menu, "Open"));
}

}  // namespace
}  // namespace FocusTest
