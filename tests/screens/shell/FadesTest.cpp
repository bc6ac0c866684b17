// The black cover, the show effects and the loading line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/Black.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/shell/Black.h"
#include "screens/shell/LoadingItem.h"
#include "tests/screens/shell/ShellFixture.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenComponents.h"

namespace Gomoku::Test {
namespace {

// Advances time in small runs and reads the cover's alpha and activity between them, while
// callbacks log the order in which a fade's stages ran. Define lets a test show small screens of
// its own, built from JSON, on the same menu; TearDown takes that loader away again.
class FadesTest : public ShellFixture {
 protected:
  // Needs an existing cover, as it reads through the instance without a check. CoverShown may also
  // be asked before one was made.
  float CoverAlpha() const { return Shell::Black::Ins()->GetComponent<Engine::CanvasGroup>()->alpha; }
  bool CoverShown() const { return Shell::Black::Ins() && Shell::Black::Ins()->gameObject()->ActiveSelf(); }

  // Screen templates of the test beside the game's own.
  void Define(const std::string& name, const std::string& text) {
    // The text is parsed once, when the loader is set. Any other name still goes to the game's own
    // templates, which is why a test can mix "UI/Faded" with "UI/LoadingItem".
    OriUI::UIMod<>::SetTemplateLoader([name, templ = Engine::Template::Parse(text)](std::string_view asked) {
      return asked == name ? OriUI::UITemplate(templ) : OriUI::UITemplate(Engine::Template::Load(asked));
    });
  }
  void TearDown() override {
    // The loader is set on the class and not on this fixture, so it would outlive the test if it
    // were not cleared.
    OriUI::UIMod<>::SetTemplateLoader(nullptr);
    ShellFixture::TearDown();
  }
};

// The middle of the 1.0 s fade is at 0.5 s: nothing has run at 0.45 s, the first action has run at
// 0.55 s, and at 1.05 s the second has run and the cover is hidden.
TEST_F(FadesTest, FadeOutInTurnsBlackAtTheMiddleThenClearsAndHides) {
  std::vector<std::string> ran;
  float alphaAtMiddle = -1;
  ::Black::FadeOutIn(
      1.0f,
      [&] {
        ran.push_back("out");
        // Alpha is sampled inside the action, since by the next check the cover is already
        // clearing again. The action must see full black, when a change of screen goes unnoticed.
        alphaAtMiddle = CoverAlpha();
      },
      [&] { ran.push_back("in"); });
  EXPECT_TRUE(CoverShown());
  EXPECT_EQ(CoverAlpha(), 0);
  Run(0.45f);
  EXPECT_TRUE(ran.empty());
  Run(0.1f);
  EXPECT_EQ(ran, std::vector<std::string>{"out"});
  EXPECT_FLOAT_EQ(alphaAtMiddle, 1);
  Run(0.5f);
  EXPECT_EQ(ran, (std::vector<std::string>{"out", "in"}));
  EXPECT_FALSE(CoverShown());
}

TEST_F(FadesTest, ANewFadeCutsTheRunningOneOff) {
  std::vector<std::string> ran;
  Shell::Black::FadeOutIn(1.0f, [&] { ran.push_back("first out"); }, [&] { ran.push_back("first in"); });
  // Stops before the first fade's middle at 0.5 s, so both of its actions are still due when the
  // second fade takes over.
  Run(0.3f);
  Shell::Black::FadeIn(0.5f, [&] { ran.push_back("second in"); });
  // A fade-in starts from full black, whatever alpha the fade it cuts off had reached.
  EXPECT_FLOAT_EQ(CoverAlpha(), 1);
  Run(1.5f);
  EXPECT_EQ(ran, std::vector<std::string>{"second in"});
  EXPECT_FALSE(CoverShown());
  // Cut off from inside its own midpoint: the first fade's end never runs.
  Shell::Black::FadeOutIn(0.4f, [&] { Shell::Black::FadeIn(0.2f, nullptr); }, [&] { ran.push_back("cut"); });
  // Runs well past the 0.4 s of the outer fade, so its end action would have been logged if it
  // were still pending.
  Run(1.0f);
  EXPECT_EQ(ran, std::vector<std::string>{"second in"});
}

TEST_F(FadesTest, WithoutTheToastStackBothActionsRunAtOnce) {
  // The cover has no place to live once the toast stack is gone. The actions must still run, and
  // in order, or a screen change wrapped in a fade would never happen.
  Engine::Object::DestroyImmediate(tips->gameObject());
  std::vector<std::string> ran;
  Shell::Black::FadeOutIn(1.0f, [&] { ran.push_back("out"); }, [&] { ran.push_back("in"); });
  Shell::Black::FadeIn(1.0f, [&] { ran.push_back("clear"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"out", "in", "clear"}));
}

TEST_F(FadesTest, AScreenFadesInWhenShownOrOnlyWhenUncovered) {
  // Without the flag the screen fades in on showing and on being uncovered; with it, only on being
  // uncovered.
  for (bool onlyOnResume : {false, true}) {
    Define("UI/Faded", std::string(R"({"name": "Faded", "components": [{"type": "OriUI.UIFadeIn", "settings":
        {"onlyOnResume": )") + (onlyOnResume ? "true" : "false") + "}}]}");
    menu->Cover({"UI/Faded"}, false, {});
    EXPECT_EQ(CoverShown(), !onlyOnResume);
    Run(0.5f);
    EXPECT_FALSE(CoverShown());
    // A second screen covers the faded one and is then closed, which is what uncovers it.
    menu->Cover({"UI/LoadingItem"}, false, {});
    menu->Back(true);
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
    Run(0.5f);
    EXPECT_FALSE(CoverShown());
    menu->Back(true);
  }
}

TEST_F(FadesTest, TweensOfAShownScreenPlayAgainFromTheirBeginning) {
  // The template below names tween types, so they are registered first.
  OriUI::RegisterTweenComponents();
  Define("UI/Tweened", R"({"name": "Tweened", "components": [{"type": "Engine.Image"},
      {"type": "OriUI.TweenAlpha", "settings": {"from": 0, "to": 1, "duration": 0.5}},
      {"type": "OriUI.TweenOnUIShow"}]})");
  auto group = menu->Overlay({"UI/Tweened"}, {});
  auto* tween = group->Items().front().Instance()->GetComponent<OriUI::TweenAlpha>();
  // Runs past the 0.5 s duration, so the tween rests at its end. Without a rewind the next showing
  // would start there.
  Run(1.0f);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1);
  menu->Back(false);
  // The tween pointer taken from the first showing is used again below, which holds only because
  // the same instance comes back from the pool.
  menu->Overlay({"UI/Tweened"}, {});  // the pooled instance again
  EXPECT_LT(tween->tweenFactor(), 0.1f);  // playing starts with one step
  EXPECT_TRUE(tween->Enabled());
  // Half of the 0.5 s duration, so the factor should be near 0.5; the wide bounds allow for the
  // step taken at the start.
  Run(0.25f);
  EXPECT_GT(tween->tweenFactor(), 0.3f);
  EXPECT_LT(tween->tweenFactor(), 0.7f);
}

TEST_F(FadesTest, TheLoadingLineHidesWithoutATextAndShowsOne) {
  Engine::GameObject* line = tips->Spawn("UI/LoadingItem");
  auto* item = line->GetComponent<Shell::LoadingItem>();
  EXPECT_EQ(item->Text->text(), "Loading…");
  // No text at all hides the line, and giving one later must bring the same line back.
  item->SetText(std::nullopt);
  EXPECT_FALSE(line->ActiveSelf());
  item->SetText("12 friends");
  EXPECT_TRUE(line->ActiveSelf());
  EXPECT_EQ(item->Text->text(), "12 friends");
}

}  // namespace
}  // namespace Gomoku::Test
