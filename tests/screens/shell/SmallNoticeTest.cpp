// The notice carousel: its rotation, the hold on a press and swipes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/shell/SmallNotice.h"
#include "screens/shell/SmallNoticeItem.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Puts a four-picture carousel on a hand-built scroll view and reads the picture in view back from
// the scroll position. Run moves the engine clock on in fixed frames, and Swipe hands a press and
// a release straight to the item in view. Shown only rounds a position, so the tests let some
// frames pass before they read it.
class SmallNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    GameObject* root = GameObject::Create<RectTransform>("Notice");
    auto* view = static_cast<RectTransform*>(root->transform());
    view->SetSizeDelta({100, 100});
    scroll = root->AddComponent<Engine::ScrollRect>();
    GameObject* list = GameObject::Create<RectTransform>("List");
    list->transform()->SetParent(view, false);
    auto* content = static_cast<RectTransform*>(list->transform());
    // Four pages of 100 in a view of 100 leave 300 to scroll, so the pages rest at 0, 1/3, 2/3 and
    // 1; Shown multiplies by 3 to get the index.
    content->SetSizeDelta({400, 100});
    scroll->content = content;
    scroll->vertical = false;
    notice = root->AddComponent<Shell::SmallNotice>();
    notice->Content = scroll;
    notice->SetData(std::vector<std::shared_ptr<Engine::Sprite>>(4));
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static void Run(float seconds) {
    // The margin keeps rounding in the summed steps from adding a frame: Run(0.25f) makes 15
    // ticks.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Engine::Runtime::Tick(1.0f / 60);
  }
  // The picture in view once the scroll has settled.
  int Shown() const { return static_cast<int>(std::lround(scroll->HorizontalNormalizedPosition() * 3)); }

  void Swipe(float dx) {
    auto* item = scroll->content->GetChild(Shown())->gameObject()->GetComponent<Shell::SmallNoticeItem>();
    Engine::PointerEventData press;
    item->OnPointerDown(press);
    press.position = {dx, 0};
    item->OnPointerUp(press);
  }

  Engine::ScrollRect* scroll = nullptr;
  Shell::SmallNotice* notice = nullptr;
};

TEST_F(SmallNoticeTest, ShowsEachPictureInTurnEveryThreeSecondsAndWraps) {
  EXPECT_EQ(scroll->content->ChildCount(), 4);
  Run(0.25f);
  EXPECT_EQ(Shown(), 0);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Run(3);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(SmallNoticeTest, APressHoldsTheRotationForFiveSeconds) {
  Run(0.25f);
  auto* item = scroll->content->GetChild(0)->gameObject()->GetComponent<Shell::SmallNoticeItem>();
  Engine::PointerEventData press;
  item->OnPointerDown(press);
  Run(4.5f);
  EXPECT_EQ(Shown(), 0);
  // This is 5.3 seconds after the press; a fresh three-second wait after the hold would not have
  // turned the page yet.
  Run(0.8f);  // the hold is over: the rotation starts again with the next picture
  EXPECT_EQ(Shown(), 1);
}

TEST_F(SmallNoticeTest, SwipesTurnToTheNextOrThePreviousPicture) {
  Run(0.25f);
  Swipe(-31);  // to the left: the next
  Run(0.25f);
  EXPECT_EQ(Shown(), 1);
  Swipe(29);  // too short: kept
  Run(0.25f);
  EXPECT_EQ(Shown(), 1);
  // No frame runs between the two swipes, so the second has to count from the page the first one
  // chose: 1 to 0, then 0 to 3.
  Swipe(40);
  Swipe(40);  // to the right past the first: the last
  Run(0.25f);
  EXPECT_EQ(Shown(), 3);
}

}  // namespace
