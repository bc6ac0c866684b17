// The immediate interface's buttons: a click (press and release inside)
// answers on the next redraw and only once; a press or a release outside
// does not; the size tag of a text sets its size.
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// The first covers y from 10 to 50 and the second from 60 to 100, which leaves a gap of 10 pixels.
// The points in the tests depend on these numbers.
constexpr Rect kFirst{10, 10, 100, 40}, kSecond{10, 60, 100, 40};

// Two buttons; notes which answered in each redraw.
class TwoButtons : public GUIBehaviour {
 public:
  std::vector<std::string> answered;
  void OnGUI() override {
    if (GUI::Button(kFirst, "first", {})) answered.push_back("first");
    if (GUI::Button(kSecond, "second", {})) answered.push_back("second");
  }
};

class GUITest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The interface keeps its state in statics that outlive a test, so it is cleared before and
    // after each one.
    GUI::Reset();
    buttons = GameObject::Create("gui")->AddComponent<TwoButtons>();
    GUI::Redraw();  // the buttons exist before the pointer comes
  }
  void TearDown() override {
    GUI::Reset();
    UiTest::TearDown();
  }
  // Empties the notes first, so the result holds the answers of this one redraw.
  std::vector<std::string> Redraw() {
    buttons->answered.clear();
    GUI::Redraw();
    return buttons->answered;
  }

  TwoButtons* buttons = nullptr;
};

using Answers = std::vector<std::string>;

TEST_F(GUITest, AClickInsideAnswersOnTheNextRedrawOnce) {
  EXPECT_TRUE(GUI::PointerDown({20, 70}));
  // Press and release are at different points, but both lie in the second button, and that is
  // enough for a click.
  EXPECT_TRUE(GUI::PointerUp({100, 95}));
  EXPECT_EQ(Redraw(), Answers{"second"});
  EXPECT_EQ(Redraw(), Answers{});
}

TEST_F(GUITest, PressesAndReleasesOutsideDoNotAnswer) {
  struct Case {
    const char* name;
    Vector2 down, up;
  };
  const Case cases[] = {
      {"both outside", {200, 200}, {200, 200}},
      {"pressed outside, released inside", {200, 20}, {20, 20}},
      {"pressed inside, released elsewhere", {20, 20}, {200, 20}},
      {"pressed on one, released on the other", {20, 20}, {20, 70}},
      {"the gap between them", {20, 55}, {20, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GUI::PointerDown(c.down);
    // The redraw after each case also shows that nothing is left over from it for the next.
    GUI::PointerUp(c.up);
    EXPECT_EQ(Redraw(), Answers{});
  }
}

TEST_F(GUITest, TwoClicksBeforeARedrawAnswerOnePerButton) {
  GUI::PointerDown({20, 20});
  GUI::PointerUp({20, 20});
  GUI::PointerDown({20, 70});
  GUI::PointerUp({20, 70});
  // The second click does not replace the first while both wait; the answers come in the order in
  // which OnGUI asks for its buttons.
  EXPECT_EQ(Redraw(), (Answers{"first", "second"}));
}

TEST_F(GUITest, OnlyAPressOnAButtonIsTheInterfacesAndAHeldButtonDrawsPressed) {
  EXPECT_FALSE(GUI::PointerDown({300, 300}));
  // The release is inside the first button, but its press was not, so it does not belong to the
  // interface.
  EXPECT_FALSE(GUI::PointerUp({20, 20}));
  EXPECT_FALSE(GUI::PointerUp({20, 20}));  // a release without a press
  EXPECT_EQ(Redraw(), Answers{});

  EXPECT_TRUE(GUI::PointerDown({20, 20}));
  // The list of buttons is filled by a redraw, so the held state shows only after this one.
  Redraw();
  ASSERT_EQ(GUI::Buttons().size(), 2u);
  EXPECT_TRUE(GUI::Buttons()[0].pressed);
  EXPECT_FALSE(GUI::Buttons()[1].pressed);
  GUI::PointerUp({20, 20});
  EXPECT_EQ(Redraw(), Answers{"first"});
  EXPECT_FALSE(GUI::Buttons()[0].pressed);
}

TEST_F(GUITest, AClickWithoutItsButtonInTheRedrawIsForgotten) {
  GUI::PointerDown({20, 20});
  GUI::PointerUp({20, 20});
  buttons->SetEnabled(false);
  // This redraw does not ask for the button, which drops the waiting click; enabling it again must
  // not bring a late answer.
  GUI::Redraw();
  buttons->SetEnabled(true);
  EXPECT_EQ(Redraw(), Answers{});
}

TEST_F(GUITest, ATextDrawsAtItsFirstSizeTagElseTheStyles) {
  struct Case {
    const char* text;
    int styleSize, drawn;
  };
  const Case cases[] = {
      {"<size=25>金币+1000</size>", 0, 25},
      {"<size=25>big</size> small", 12, 25},
      {"plain <size=40>later</size>", 12, 12},
      {"<size=x>bad</size>", 18, 18},
      {"<size=-3>bad</size>", 0, GUI::kDefaultFontSize},
      {"plain", 0, GUI::kDefaultFontSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A tag counts only at the start of the text and with a positive number, and then beats the
    // style: 25 over 12. Otherwise the style's size holds, and a style size of 0 means the
    // default.
    EXPECT_EQ(GUI::FontSizeOf(c.text, {c.styleSize, Color::White()}), c.drawn);
  }
}

}  // namespace
}  // namespace Engine
