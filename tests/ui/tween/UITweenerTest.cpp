// Tween timing on frames of known length: delay, end, self-disable, finish
// lists, repetition styles, direction changes and Begin's choice of tween.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/ui/tween/TweenFixture.h"
#include "ui/tween/TweenScale.h"

namespace Gomoku::Test {
namespace {

using OriUI::Callback;
using OriUI::EventDelegate;
using OriUI::UITweener;
using Direction = OriUI::AnimationOrTween::Direction;

// 0.125 is exact in binary, so factors add up without rounding.
constexpr float kFrame = 0.125f;

// The default duration is 1, so each frame of 0.125 adds that much to the factor. Landing exactly
// on 1 is not yet the end: that sample is still marked unfinished, and only the next step, which
// passes 1, finishes the tween, runs its list and disables it. The frames after that show that
// neither samples nor finishes go on.
TEST_F(TweenTest, OnceWaitsForItsDelayReachesTheEndAndDisablesItselfAfterOneFinish) {
  auto* tween = NewTween();
  tween->delay = 0.5f;
  int finished = 0;
  tween->AddOnFinished(Callback([&] { ++finished; }));
  Frames(1, 0);  // starts at time 0: moves from 0.5 on
  Frames(3, kFrame);
  EXPECT_TRUE(tween->samples.empty()) << "waiting shows nothing new";
  Frames(1, kFrame);  // time 0.5: the first moving step
  EXPECT_FLOAT_EQ(tween->Last(), 0.125f);
  Frames(7, kFrame);
  EXPECT_FLOAT_EQ(tween->Last(), 1.0f);
  EXPECT_FALSE(tween->samples.back().second);
  EXPECT_TRUE(tween->Enabled());
  Frames(1, kFrame);  // passes the end
  EXPECT_EQ(tween->samples.back(), std::make_pair(1.0f, true));
  EXPECT_FALSE(tween->Enabled());
  EXPECT_EQ(finished, 1);
  const size_t count = tween->samples.size();
  Frames(4, kFrame);
  EXPECT_EQ(tween->samples.size(), count);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, IgnoreTimeScaleChoosesUnscaledOrScaledTime) {
  struct Case {
    bool ignoreTimeScale;
    float timeScale;
    float expected;
  };
  for (const Case& c : {Case{true, 0.5f, 0.5f}, Case{false, 0.5f, 0.25f}, Case{false, 0.0f, 0.0f},
                        Case{true, 0.0f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "ignore " << c.ignoreTimeScale << " scale " << c.timeScale);
    // Every case gets a new runtime and a clock at zero, so that time from one case does not leak
    // into the next. TearDown sets the time scale back to 1.
    Engine::Runtime::Reset();
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Time::SetTimeScale(c.timeScale);
    auto* tween = NewTween();
    tween->ignoreTimeScale = c.ignoreTimeScale;
    Frames(1, 0);
    // Four frames make 0.5 seconds unscaled. At a scale of 0.5 that is 0.25 of scaled time, and at
    // 0 the tween stands still unless it ignores the scale.
    Frames(4, kFrame);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), c.expected);
  }
}

TEST_F(TweenTest, DisablingStopsWhereItStandsAndTheDelayAppliesAgain) {
  auto* tween = NewTween();
  tween->delay = 0.25f;
  Frames(1, 0);
  Frames(4, kFrame);  // moves at 0.25, 0.375, 0.5
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.375f);
  tween->SetEnabled(false);
  Frames(2, kFrame);
  tween->SetEnabled(true);
  // The delay counts from the first frame after enabling, not from the call: that frame comes at
  // 0.875, so the tween may move from 1.125 on. The frames at 0.875 and 1.0 only wait, and the
  // factor it had when disabled is kept.
  Frames(2, kFrame);  // waits again
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.375f);
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
}

TEST_F(TweenTest, PingPongBouncesAtBothEnds) {
  auto* tween = NewTween();
  tween->style = UITweener::Style::PingPong;
  Frames(1, 0);
  // With a duration of 1, a frame's length is the change in factor, so starting near the end makes
  // the first frame cross it.
  tween->SetTweenFactor(0.875f);
  Frames(1, 0.25f);  // 1.125 bounces to 0.875
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.875f);
  EXPECT_EQ(tween->direction(), Direction::Reverse);
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.375f);
  Frames(1, 0.5f);  // -0.125 bounces to 0.125
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.125f);
  EXPECT_EQ(tween->direction(), Direction::Forward);
  EXPECT_TRUE(tween->Enabled());
  for (const auto& sample : tween->samples) EXPECT_FALSE(sample.second) << "never finishes";
}

TEST_F(TweenTest, LoopWrapsForwardAndHoldsItsStartWhenPlayedInReverse) {
  auto* tween = NewTween();
  tween->style = UITweener::Style::Loop;
  Frames(1, 0);
  tween->SetTweenFactor(0.875f);
  // 0.875 + 0.25 = 1.125, which wraps to 0.125.
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.125f);

  tween->SetTweenFactor(0);
  tween->PlayReverse();
  // Played backwards from 0, the factor keeps falling below 0, but the value handed to the tween
  // is held at 0. The tween neither wraps nor finishes.
  Frames(4, 0.25f);
  EXPECT_LT(tween->tweenFactor(), 0.0f) << "a factor below 0 is not wrapped";
  EXPECT_FLOAT_EQ(tween->Last(), 0.0f);
  EXPECT_TRUE(tween->Enabled());
}

TEST_F(TweenTest, ResetToBeginningOfAReversedTweenShowsTheEndAndPlayForwardFinishesAtOnce) {
  auto* tween = NewTween();
  Frames(1, 0);
  tween->SetTweenFactor(0.5f);
  tween->PlayReverse();
  // For a reversed tween the beginning is factor 1. The reset shows that value at once, in a
  // sample not marked as finished.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
  EXPECT_EQ(tween->samples.back(), std::make_pair(1.0f, false));
  // Now playing forward from 1, the tween has nothing left to cover, so the next frame passes the
  // end and finishes it.
  tween->PlayForward();
  Frames(1, kFrame);
  EXPECT_EQ(tween->samples.back(), std::make_pair(1.0f, true));
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, ToggleReversesAMovedTweenAndPlaysAnUnmovedOneForward) {
  struct Case {
    float factor;
    bool forwardBefore;
    Direction expected;
  };
  // At factor 0 Toggle plays forward whatever the direction was; away from 0 it flips the
  // direction.
  for (const Case& c : {Case{0, true, Direction::Forward}, Case{0, false, Direction::Forward},
                        Case{0.5f, true, Direction::Reverse}, Case{0.5f, false, Direction::Forward}}) {
    SCOPED_TRACE(testing::Message() << "factor " << c.factor << " forward " << c.forwardBefore);
    auto* tween = NewTween();
    Frames(1, 0);
    tween->Play(c.forwardBefore);
    // Set after Play, because Play takes an update step of its own. The sample count is noted
    // after both, so it shows whether Toggle does the same.
    tween->SetTweenFactor(c.factor);
    tween->SetEnabled(false);
    const size_t samples = tween->samples.size();
    tween->Toggle();
    EXPECT_EQ(tween->direction(), c.expected);
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(tween->samples.size(), samples) << "no update step";
  }
}

TEST_F(TweenTest, ChangingTheDurationChangesTheSpeedAndKeepsTheDirection) {
  auto* tween = NewTween();
  Frames(1, 0);
  tween->SetTweenFactor(0.75f);
  tween->PlayReverse();
  // The duration is a plain field, and the speed is worked out again when it has changed, keeping
  // its sign: 1 / 0.5 = 2, reversed to -2. The frame then moves 0.75 by -0.25 to 0.5.
  tween->duration = 0.5f;
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
  EXPECT_FLOAT_EQ(tween->amountPerDelta(), -2.0f);
  tween->duration = 0;  // no duration: 1000 per second, finishes at once
  Frames(1, kFrame);
  EXPECT_EQ(tween->samples.back(), std::make_pair(0.0f, true));
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, FinishListKeepsLastingEntriesOnceAndDropsOneShotOnes) {
  auto* tween = NewTween();
  tween->duration = 0.25f;
  int lasting = 0;
  int once = 0;
  Callback again;
  // Declared first and assigned here because the lambda refers to the variable itself. Lasting
  // entries are put back after a run, and this one also adds itself during it; equality must keep
  // the two from piling up.
  again = Callback([&] {
    ++lasting;
    tween->AddOnFinished(again);  // adds itself while the list runs
  });
  tween->AddOnFinished(again);
  auto oneShot = std::make_shared<EventDelegate>(Callback([&] { ++once; }));
  oneShot->oneShot = true;
  tween->AddOnFinished(oneShot);

  Frames(1, 0);
  Frames(3, kFrame);
  EXPECT_EQ(lasting, 1);
  EXPECT_EQ(once, 1);
  ASSERT_EQ(tween->onFinished.size(), 1u);
  EXPECT_TRUE(tween->onFinished[0]->Equals(again));
  EXPECT_EQ(UITweener::current, nullptr);

  tween->ResetToBeginning();
  tween->PlayForward();
  // The second play-through shows that the lasting entry survived the first run and is called once
  // more, while the one-shot is not.
  Frames(3, kFrame);
  EXPECT_EQ(lasting, 2);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(tween->onFinished.size(), 1u);
}

TEST_F(TweenTest, AnEntryRemovedWhileTheListRunsIsNotAddedBack) {
  auto* tween = NewTween();
  tween->duration = 0;
  int runs = 0;
  auto entry = std::make_shared<EventDelegate>(Callback([&] { ++runs; }));
  // This entry stands first, so it removes the other one before its turn. That one must neither
  // run nor come back when lasting entries are restored.
  tween->AddOnFinished(std::make_shared<EventDelegate>(Callback([&] { tween->RemoveOnFinished(entry); })));
  tween->AddOnFinished(entry);
  // A duration of 0 finishes in the first step, even in a frame of no length.
  Frames(1, 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(tween->onFinished.size(), 1u);
}

TEST_F(TweenTest, AFinishInsideAnotherTweensFinishListIsAppliedButNotAnnounced) {
  auto* outer = NewTween("Outer");
  auto* inner = NewTween("Inner");
  outer->duration = 0;
  inner->duration = 0;
  // The frame must have a length: PlayForward steps the tween itself, using the last frame's time.
  // At 1000 per second, 0.125 gives 125, which is held to 1, so the replay below reaches its end
  // inside the call.
  Frames(1, kFrame);  // both finish here; now replay the inner one from the outer's list
  int innerFinished = 0;
  inner->AddOnFinished(Callback([&] { ++innerFinished; }));
  outer->AddOnFinished(Callback([&] {
    EXPECT_EQ(UITweener::current, outer);
    // `current` is already set to the outer tween here, which is why the inner one records its
    // final sample and disables itself but does not run its own list.
    inner->ResetToBeginning();
    inner->PlayForward();
  }));
  outer->ResetToBeginning();
  outer->PlayForward();
  EXPECT_EQ(inner->samples.back(), std::make_pair(1.0f, true));
  EXPECT_FALSE(inner->Enabled());
  EXPECT_EQ(innerFinished, 0);
  EXPECT_EQ(UITweener::current, nullptr);
}

// A throwing finish callback used to leave `current` set, so that no later
// finish was ever announced, and to lose the tween's lasting entries.
TEST_F(TweenTest, AThrowingFinishCallbackPropagatesAndLosesNothing) {
  auto* tween = NewTween("Thrower");
  auto* other = NewTween("Other");
  tween->duration = 0;
  other->duration = 0;
  Frames(1, kFrame);
  int lasting = 0;
  int otherFinished = 0;
  tween->AddOnFinished(Callback([&] { ++lasting; }));
  // The throwing entry comes second, so the first has already run when the exception leaves the
  // list.
  tween->AddOnFinished(Callback([] { throw std::runtime_error("callback failed"); }));
  other->AddOnFinished(Callback([&] { ++otherFinished; }));

  tween->ResetToBeginning();
  // The finish happens inside PlayForward's own step, so the exception reaches this caller
  // directly and no further frame is involved.
  EXPECT_THROW(tween->PlayForward(), std::runtime_error);
  EXPECT_EQ(lasting, 1);
  EXPECT_EQ(UITweener::current, nullptr);
  EXPECT_EQ(tween->onFinished.size(), 2u) << "both lasting entries are kept";

  // This tween finishes only after the exception. Its list would stay silent if `current` were
  // still set, since a finish is announced only when no other is in progress.
  other->ResetToBeginning();
  other->PlayForward();
  EXPECT_EQ(otherFinished, 1) << "later finishes are still announced";
}

TEST_F(TweenTest, BeginSkipsATweenOfAnotherGroup) {
  auto* go = Engine::GameObject::Create("Grouped");
  auto* grouped = go->AddComponent<OriUI::TweenScale>();
  grouped->tweenGroup = 2;
  grouped->duration = 3;
  // Begin reuses only a tween of group 0. The one present belongs to group 2, so a second
  // component is added and the first keeps its duration of 3. The next call finds the new one.
  auto* begun = UITweener::Begin<OriUI::TweenScale>(go, 0.5f);
  EXPECT_NE(begun, grouped);
  EXPECT_EQ(go->GetComponents<OriUI::TweenScale>().size(), 2u);
  EXPECT_FLOAT_EQ(grouped->duration, 3.0f);
  EXPECT_EQ(UITweener::Begin<OriUI::TweenScale>(go, 0.5f), begun) << "the ungrouped one is reused";
}

TEST_F(TweenTest, BeginRestartsFromZeroOnceWithTheDefaultCurveAndKeepsEaseAndDelay) {
  auto* go = Engine::GameObject::Create("Scaled");
  auto* tween = go->AddComponent<OriUI::TweenScale>();
  // Every setting is moved off its default first, so that the checks can tell what Begin resets
  // (style, curve, factor, enabled state) from what it leaves alone (ease and delay). The speed of
  // 0.5 is 1 over the new duration of 2.
  tween->style = UITweener::Style::PingPong;
  tween->animationCurve.reset();
  tween->easeType = OriUI::EaseType::easeInQuad;
  tween->delay = 0.25f;
  tween->SetTweenFactor(0.5f);
  tween->SetEnabled(false);
  EXPECT_EQ(UITweener::Begin<OriUI::TweenScale>(go, 2), tween);
  EXPECT_EQ(tween->style, UITweener::Style::Once);
  EXPECT_TRUE(tween->animationCurve.has_value());
  EXPECT_EQ(tween->easeType, OriUI::EaseType::easeInQuad);
  EXPECT_FLOAT_EQ(tween->delay, 0.25f);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
  EXPECT_FLOAT_EQ(tween->amountPerDelta(), 0.5f);
  EXPECT_TRUE(tween->Enabled());
}

TEST_F(TweenTest, ClearAllStopsEveryTweenAndForgetsItsFinishList) {
  auto* a = NewTween("A");
  auto* b = NewTween("B");
  int finished = 0;
  a->AddOnFinished(Callback([&] { ++finished; }));
  Frames(1, 0);
  UITweener::ClearAll();
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(b->Enabled());
  EXPECT_TRUE(a->onFinished.empty());
  // Enabled again, the tween runs for 1.25 seconds, past its duration of 1, and so does finish.
  // The count stays 0 because the list was emptied, not because the tween stood still.
  a->SetEnabled(true);
  Frames(10, kFrame);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace Gomoku::Test
