/*
 * Drives a three-column grid that keeps cells for the rows in view, and checks which items are
 * bound as the list is reset, scrolled and animated. A recording subclass logs each bind, so a
 * test can tell a reused cell from one left alone. A row is 50 high plus a 10 gap, so rows start
 * 60 apart.
 */
#include "engine/ui/GridAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Time.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class RecordingGrid : public GridAdapter {
 public:
  std::vector<int> updated;

 protected:
  void UpdateCellViewsHolder(CellViewsHolder& holder) override { updated.push_back(holder.ItemIndex); }
};

class GridAdapterTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    clock_ = std::make_shared<ManualClock>();
    Time::SetClock(clock_);
    RectTransform* view = MakeRect("list", nullptr, {300, 200});
    RectTransform* content = MakeRect("content", view);
    grid = Add<RecordingGrid>(view);
    grid->content = content;
    grid->horizontal = false;
    grid->Parameters.cellTemplate = Template::Parse(
        R"({"name": "cell", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [100, 50]}}})");
    grid->Parameters.cellsPerGroup = 3;
    grid->Parameters.spacing = {0, 10};
    // Init() comes after the template, column count and spacing, so it starts from complete
    // parameters.
    grid->Init();
  }

  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto& holder : grid->VisibleItems()) shown.push_back(holder->ItemIndex);
    return shown;
  }

  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
  }

  int CellObjects() const { return grid->content->ChildCount(); }

  std::shared_ptr<ManualClock> clock_;
  RecordingGrid* grid = nullptr;
};

TEST_F(GridAdapterTest, OnlyTheRowsInsideTheViewHaveCells) {
  EXPECT_EQ(grid->CellSize(), Vector2(100, 50));  // from the template
  EXPECT_FALSE(grid->Prototype()->ActiveSelf());
  grid->ResetItems(100);
  // 100 items in threes need 34 rows; the last has no gap below it.
  EXPECT_EQ(grid->content->SizeDelta().y, 34 * 60 - 10);
  EXPECT_EQ(Shown(), Range(0, 11));  // rows 0 to 3 of a 200-high view, 60 a row
  EXPECT_EQ(grid->updated, Range(0, 11));
  auto* fifth = grid->VisibleItems()[4]->root.Get();
  ExpectNear(fifth->AnchoredPosition(), {100, -60});
}

TEST_F(GridAdapterTest, ScrollingRecyclesTheCellsThatLeaveTheView) {
  grid->ResetItems(100);
  grid->updated.clear();
  // The view now covers 130 to 330, which touches rows 2 to 5. Items 6 to 11 were already bound,
  // so they get no second update.
  grid->content->SetAnchoredPosition({0, 130});
  grid->Refresh();
  EXPECT_EQ(Shown(), Range(6, 17));
  EXPECT_EQ(grid->updated, Range(12, 17));
  EXPECT_EQ(CellObjects(), 12);  // the cells of items 0 to 5 came back as 12 to 17
}

TEST_F(GridAdapterTest, ResettingToFewerItemsShowsOnlyThose) {
  grid->ResetItems(100);
  grid->content->SetAnchoredPosition({0, 500});
  // Four items fill two rows, 110 high against a view of 200.
  grid->ResetItems(4);
  EXPECT_EQ(grid->content->AnchoredPosition().y, 0);  // nothing left to scroll
  EXPECT_EQ(Shown(), Range(0, 3));
  grid->ResetItems(0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(GridAdapterTest, SmoothScrollGlidesToPutTheItemAtTheViewportFraction) {
  grid->ResetItems(100);
  ASSERT_TRUE(grid->SmoothScrollTo(50, 1.0f, 0.5f));
  EXPECT_FALSE(grid->SmoothScrollTo(0, 1.0f));  // a running glide is kept
  Runtime::Tick(0.5f);
  EXPECT_TRUE(grid->IsAnimating());
  // The ticks add up to 1.1, past the 1.0 duration, and the glide still ends on its target.
  Runtime::Tick(0.6f);
  EXPECT_FALSE(grid->IsAnimating());
  // Item 50 is in row 16, which starts at 960; half the view's 200 comes off, giving 860. Row 14
  // spans 840 to 890 and is the first still visible, so its item 42 leads.
  EXPECT_NEAR(grid->content->AnchoredPosition().y, 16 * 60 - 100, 1e-3f);  // row 16 starts mid-view
  EXPECT_EQ(Shown().front(), 42);
  ASSERT_TRUE(grid->SmoothScrollTo(99, 2.0f));
  grid->CancelAnimations();
  EXPECT_FALSE(grid->IsAnimating());
}

}  // namespace
}  // namespace Engine
