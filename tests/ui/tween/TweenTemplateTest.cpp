// Tweens as screen templates set them up, finish lists included: the named
// methods run when the fade ends, and names or arguments a template may not
// use are refused with their reports.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Template.h"
#include "tests/ui/tween/TweenFixture.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenScale.h"

namespace Gomoku::Test {
namespace {

// Builds objects from template JSON and checks that the tweens come out configured and that their
// finish lists behave as lists made in code do. This panel holds a disabled scale tween and a fade
// whose list names three methods on it: one that may be called, one given an argument of the wrong
// type, and one that is not registered. Ids link the entries to the components. The first test
// plays the fade to its end and reads the log; the second samples a tween whose curve is null.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "transform": {"type": "Engine.RectTransform"},
  "components": [
    {"type": "Engine.Image"},
    {"type": "OriUI.TweenScale", "id": "grow", "enabled": false,
     "settings": {"from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.25}},
    {"type": "OriUI.TweenAlpha", "id": "fade",
     "settings": {"from": 1, "to": 0, "duration": 0.25, "easeType": 21, "style": 0, "ignoreTimeScale": false,
                  "tweenGroup": 3, "delay": 0, "AutoDisableByAlpha": false,
                  "animationCurve": [[0, 0, 0, 1], [1, 1, 1, 0]],
                  "onFinished": [
                    {"mTarget": {"component": "grow"}, "mMethodName": "PlayForward", "oneShot": true},
                    {"mTarget": {"component": "grow"}, "mMethodName": "Play",
                     "mParameters": [{"obj": {"component": "fade"}, "field": "tweenFactor"}]},
                    {"mTarget": {"component": "grow"}, "mMethodName": "SetEnabled"}
                  ]}}
  ]
})";

TEST_F(TweenTest, ATemplatesFinishListRunsItsAllowedMethodsAndRefusesTheRest) {
  Engine::GameObject* panel = Engine::Template::Parse(kPanel, "Panel")->Instantiate();
  auto* fade = panel->GetComponent<OriUI::TweenAlpha>();
  auto* grow = panel->GetComponent<OriUI::TweenScale>();
  EXPECT_EQ(fade->tweenGroup, 3);
  EXPECT_FALSE(fade->ignoreTimeScale);
  EXPECT_FALSE(fade->AutoDisableByAlpha);
  ASSERT_EQ(fade->onFinished.size(), 3u);
  EXPECT_EQ(fade->onFinished[0]->ToString(), "TweenScale/PlayForward");

  Engine::LogCapture log;
  // Capturing starts before the fade runs, because the refusals are logged only when the finish
  // list is executed. With a duration of 0.25, that happens in the third frame of 0.125.
  Frames(1, 0);
  Frames(3, 0.125f);
  EXPECT_FALSE(fade->Enabled());
  // The template leaves this tween disabled, so only the first list entry can have enabled it.
  EXPECT_TRUE(grow->Enabled()) << "PlayForward ran";
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error,
                      "Error calling OriUI.TweenScale.Play: argument 1 of Play is a float, expected a bool\n"
                      "  Expected: bool forward\n"
                      "  Received: OriUI.TweenAlpha\n"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Could not find method 'SetEnabled' on OriUI.TweenScale"));
  // The refused entries stay in the list; being refused does not remove them. Only the one-shot
  // goes, which takes three entries down to two.
  EXPECT_EQ(fade->onFinished.size(), 2u) << "the one-shot entry is gone";
}

TEST_F(TweenTest, ATemplateWithoutACurveLetsTheOvershootThrough) {
  Engine::GameObject* go = Engine::Template::Parse(R"({"components": [{"type": "OriUI.TweenScale",
      "settings": {"from": [0, 0, 0], "to": [1, 1, 1], "easeType": 27, "animationCurve": null}}]})")
                               ->Instantiate();
  auto* tween = go->GetComponent<OriUI::TweenScale>();
  // A null in the template means "no curve", which is different from leaving the setting out.
  // Without a curve the eased factor is not held to 1, and since the scale runs from 0 to 1, x is
  // that factor itself.
  EXPECT_FALSE(tween->animationCurve.has_value());
  tween->Sample(0.6f, false);
  EXPECT_GT(go->transform()->LocalScale().x, 1.05f);
}

}  // namespace
}  // namespace Gomoku::Test
