/*
 * Checks callbacks that run after a delay, repeatedly or once per frame, and what ends them early.
 * Steps are bound to an owner component and stop with it; a handle cancels one by itself. Time
 * advances only through Frames, so each expectation follows from the number of frames and their
 * length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "tests/engine/EngineFixture.h"

using namespace Engine;

namespace {

class TimedStepsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A bare Component will do, as the steps need only something whose life they can follow.
    owner_ = GameObject::Create("owner")->AddComponent<Component>();
  }
  Component* owner_ = nullptr;
  int calls_ = 0;
  Steps::Action Count() {
    return [this] { ++calls_; };
  }
};

}  // namespace

TEST_F(TimedStepsTest, WaitFramesCountsFrames) {
  Steps::WaitFrames(owner_, 2, Count());
  Frames(1);
  EXPECT_EQ(calls_, 0);
  Frames(1);
  EXPECT_EQ(calls_, 1);
  Frames(3);
  EXPECT_EQ(calls_, 1);
}

TEST_F(TimedStepsTest, GameSecondsStopAtTimeScaleZeroRealSecondsDoNot) {
  int game = 0, real = 0;
  Steps::WaitSeconds(owner_, 1.0f, [&] { ++game; });
  Steps::WaitRealSeconds(owner_, 1.0f, [&] { ++real; });
  Time::SetTimeScale(0);
  // 5 * 0.25 = 1.25 real seconds pass, enough for the real wait, while game time stands still.
  Frames(5, 0.25f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  // Three frames give 0.75 game seconds, still short of 1; the fourth reaches it exactly.
  Frames(3, 0.25f);
  EXPECT_EQ(game, 0);
  Frames(1, 0.25f);
  EXPECT_EQ(game, 1);
}

TEST_F(TimedStepsTest, InvokeRepeatingFirstDelayThenPeriod) {
  std::vector<float> at;
  auto handle = Steps::InvokeRepeating(owner_, 0.5f, 1.0f, [&] { at.push_back(Time::GameTime()); });
  Frames(30, 0.1f);  // 3 s
  // Due at 0.5, 1.5 and 2.5; the next call would come at 3.5, after the 3 seconds run here.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.5f, 1e-4f);
  EXPECT_NEAR(at[1], 1.5f, 1e-4f);
  EXPECT_NEAR(at[2], 2.5f, 1e-4f);
  handle.Cancel();
  Frames(20, 0.1f);
  EXPECT_EQ(at.size(), 3u);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimedStepsTest, CancelledByHandleBeforeItFires) {
  auto handle = Steps::Invoke(owner_, 0.2f, Count());
  EXPECT_TRUE(handle.IsRunning());
  // Cancelling through FrameTasks works on the same handle as its own Cancel.
  FrameTasks::Cancel(handle);
  Frames(5);
  EXPECT_EQ(calls_, 0);
}

TEST_F(TimedStepsTest, OwnerDestroyedEndsEveryStepWithoutCallingBack) {
  auto wait = Steps::WaitSeconds(owner_, 0.3f, Count());
  auto repeat = Steps::InvokeRepeating(owner_, 0.1f, 0.1f, Count());
  Frames(1);
  EXPECT_EQ(calls_, 1);
  Object::Destroy(owner_->gameObject());
  Frames(10);
  EXPECT_EQ(calls_, 2);  // the destroy lands at the end of the next frame, after its steps
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(repeat.IsRunning());
  // Ended steps must also leave the shared task list, not just stop calling back.
  EXPECT_EQ(FrameTasks::Count(), 0u);
}

TEST_F(TimedStepsTest, DeactivationEndsOnlyStepsThatAskForIt) {
  int kept = 0, ended = 0;
  Steps::WaitSeconds(owner_, 0.5f, [&] { ++kept; });
  // Ending on deactivation has to be asked for; the step above, without EndWhen, runs on through
  // the switch.
  Steps::WaitSeconds(owner_, 0.5f, [&] { ++ended; }, EndWhen::Deactivated);
  owner_->gameObject()->SetActive(false);
  owner_->gameObject()->SetActive(true);  // back at once: the ended one stays ended
  Frames(10);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(ended, 0);
}

TEST_F(TimedStepsTest, GlobalFrameTaskRunsUntilDone) {
  int steps = 0;
  // No owner is given, so only the return value ends the task: false keeps it for the next frame,
  // true at the third call finishes it.
  auto handle = FrameTasks::Start(nullptr, [&] { return ++steps == 3; });
  Frames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimedStepsTest, TaskStartedByAnUpdateRunsLaterInThatFrame) {
  struct Starter : Component {
    int* steps;
    void Update() override {
      // The task returns true on its first run, and the flag keeps later updates from starting
      // another.
      if (!started) FrameTasks::Start(this, [this] { return ++*steps > 0; });
      started = true;
    }
    bool started = false;
  };
  int steps = 0;
  auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
  // Must be set before the first frame, as the task writes through this pointer.
  starter->steps = &steps;
  Frames(1);
  EXPECT_EQ(steps, 1);
}
