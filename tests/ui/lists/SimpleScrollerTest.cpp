// The data-bound recycling list: how the view is set up from the cell
// template, which cells exist, and what data each shown cell holds after
// scrolling, jumping and rebinding.
#include "ui/lists/SimpleScroller.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentFactory.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/ListScene.h"
#include "ui/lists/SimpleCellView.h"

namespace {

using ListScene::MakeScroller;
using ListScene::Numbers;
using ListScene::Scrolled;

// Shared by all cells, because they are created from the template and have no link to the test.
// SetUp empties it, and a test that looks at a second round has to clear it itself.
std::vector<std::string> updateOrder;

// Shows its item's number; counts its updates.
class LabelCell : public SimpleCellView {
 public:
  // No list in these tests contains -1, so a cell that was shown but never updated fails the data
  // check.
  int shown = -1;
  // Counted per cell object, so it keeps growing when the same cell is bound again.
  int updates = 0;
  void UpdateCell(Engine::CellViewsHolder&, const std::any& data) override {
    // The cast throws if an item is not an int, so lists for this cell must hold ints.
    shown = std::any_cast<int>(data);
    ++updates;
    updateOrder.push_back("label");
  }
};

// A second view of the cell, on a child.
class BadgeCell : public SimpleCellView {
 public:
  void UpdateCell(Engine::CellViewsHolder&, const std::any&) override { updateOrder.push_back("badge"); }
};

// Cells of 100 x 50 scaled to 100 x 40, so a view of 200 shows six of them.
const char* kCell = R"({"name": "Cell", "scale": [1, 0.8, 1], "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [100, 50]}},
  "components": [{"type": "Test.LabelCell"}],
  "children": [{"name": "Badge", "components": [{"type": "Test.BadgeCell"}]}]})";

class SimpleScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    // Registration precedes MakeScroller, since the template refers to both test cells by their
    // registered names.
    Engine::RegisterUiComponents();
    Engine::ComponentFactory::Register<LabelCell>("Test.LabelCell");
    Engine::ComponentFactory::Register<BadgeCell>("Test.BadgeCell");
    updateOrder.clear();
    list = MakeScroller(Engine::Template::Parse(kCell));
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(1.0f / 60);
  }
  std::vector<int> ShownIndices() const {
    std::vector<int> out;
    for (const auto& holder : list->VisibleItems()) out.push_back(holder->ItemIndex);
    return out;
  }
  static LabelCell* Label(const Engine::CellViewsHolder& holder) { return holder.root->gameObject()->GetComponent<LabelCell>(); }
  // Every shown cell holds the data item of its index.
  void ExpectCellsShowTheirData() const {
    const auto& data = *list->Data();
    for (const auto& holder : list->VisibleItems())
      EXPECT_EQ(Label(*holder)->shown, std::any_cast<int>(data[static_cast<size_t>(holder->ItemIndex)]))
          << "item " << holder->ItemIndex;
  }
  // Counts every cell object under the content, shown or not, which makes it the measure of
  // recycling.
  int CellObjects() const { return list->content->ChildCount(); }

  SimpleScroller* list = nullptr;
};

TEST_F(SimpleScrollerTest, TheViewIsSetUpOnceFromAHiddenTemplateSizedByItsScale) {
  EXPECT_EQ(list->viewport->gameObject()->Name(), "ViewPort");
  EXPECT_EQ(list->viewport->Parent(), list->transform());
  EXPECT_EQ(list->viewport->rect().height, 200);  // stretched over the scroller
  EXPECT_EQ(list->content->gameObject()->Name(), "Content");
  EXPECT_EQ(list->content->Parent(), list->viewport.Get());
  Engine::GameObject* prototype = list->Prototype();
  EXPECT_FALSE(prototype->ActiveSelf());
  const auto* layout = prototype->GetComponent<Engine::LayoutElement>();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->preferredWidth, 100);
  // The template's height of 50 times its scale of 0.8.
  EXPECT_FLOAT_EQ(layout->preferredHeight, 40);
  EXPECT_FLOAT_EQ(list->CellSize().y, 40);
  Engine::Object::Destroy(list->gameObject());

  Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Unscaled");
  // The object stays inactive until the settings are in place, so that the list sets itself up
  // with them when it is activated below.
  object->SetActive(false);
  auto* unscaled = object->AddComponent<SimpleScroller>();
  // Without automatic sizing the scale is ignored and the height stays 50 instead of 40.
  unscaled->AUTO_ITEM_SIZE = false;
  unscaled->Parameters.cellTemplate = Engine::Template::Parse(kCell);
  object->SetActive(true);
  EXPECT_EQ(unscaled->CellSize(), (Engine::Vector2{100, 50}));  // the template's own rectangle
  EXPECT_NE(unscaled->Prototype()->GetComponent<Engine::LayoutElement>(), nullptr);
}

TEST_F(SimpleScrollerTest, ScrollingTenThousandItemsReusesTheCellsOfTheView) {
  // Values start at 1, so each differs from its index and a cell that showed its index would be
  // noticed.
  list->SetDatas(Numbers(10000, 1));
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  ExpectCellsShowTheirData();
  const int made = CellObjects();
  EXPECT_LE(made, 7);  // the hidden template lies beside the content, not in it
  // The step is no multiple of the cell height (1237 = 30 * 40 + 37), so the stops cut the cells
  // at changing offsets. The last stop, 399551, is still short of the end of the range at 399800.
  for (float y = 0; y <= 10000 * 40; y += 1237) {
    list->content->SetAnchoredPosition({0, y});
    Frames();
    // One cell more than after the first fill is tolerated; growth with the distance scrolled is
    // not.
    ASSERT_LE(CellObjects(), made + 1) << "at " << y;
  }
  // The content is 400000 high and the view 200, so this offset puts the end of the last item at
  // the bottom edge.
  list->content->SetAnchoredPosition({0, 10000 * 40 - 200});
  Frames();
  EXPECT_EQ(list->VisibleItems().back()->ItemIndex, 9999);
  ExpectCellsShowTheirData();
}

TEST_F(SimpleScrollerTest, AJumpShowsTheItemsAtTheTargetWithTheirData) {
  list->SetDatas(Numbers(10000, 1));
  // With a duration of 0 the list goes straight to the target, and the small cell count at the end
  // shows that none were made for the items passed over.
  list->SmoothScrollTo(7000, 0);
  Frames();
  EXPECT_FLOAT_EQ(Scrolled(*list), 7000 * 40);
  EXPECT_EQ(ShownIndices().front(), 7000);
  EXPECT_EQ(Label(*list->VisibleItems().front())->shown, 7001);
  ExpectCellsShowTheirData();
  EXPECT_LE(CellObjects(), 7);
}

TEST_F(SimpleScrollerTest, RebindingToFewerItemsShowsOnlyThoseFromTheStart) {
  list->SetDatas(Numbers(10000));
  list->content->SetAnchoredPosition({0, 5000 * 40});
  Frames();
  // The list stands at 200000 when only three items, 120 high in all, replace the old ones. The
  // checks come before the next frame, so the rebinding itself must reset the position and the
  // cells.
  list->SetDatas(Numbers(3, 100));
  EXPECT_EQ(Scrolled(*list), 0);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2}));
  ExpectCellsShowTheirData();
  EXPECT_EQ(Label(*list->VisibleItems()[2])->shown, 102);
  // Later frames must not bring back cells of the long list.
  Frames(3);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2}));

  // An empty list, not a null one, is the way to show nothing.
  list->SetDatas(std::make_shared<SimpleDataList>());
  EXPECT_TRUE(list->VisibleItems().empty());
}

TEST_F(SimpleScrollerTest, RebindingTheSameListRebuildsEveryShownCellAndClearingKeepsTheData) {
  auto data = Numbers(20);
  list->SetDatas(data);
  list->SetDatas(data);
  // Two updates on the same component show that the second call refreshed the cell although the
  // list object was unchanged.
  for (const auto& holder : list->VisibleItems()) EXPECT_EQ(Label(*holder)->updates, 2);

  // Takes the cells away but keeps the binding, so the same list can be shown again from Data().
  list->ClearActive();
  EXPECT_TRUE(list->VisibleItems().empty());
  EXPECT_EQ(list->Data(), data);
  list->SetDatas(list->Data());
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  ExpectCellsShowTheirData();

  // SetData only swaps the list: the first cell still shows 0, where a refresh would have made it
  // 50.
  list->SetData(Numbers(20, 50));  // binding alone does not refresh
  EXPECT_EQ(Label(*list->VisibleItems().front())->shown, 0);
}

TEST_F(SimpleScrollerTest, EveryActiveCellViewIsToldInHierarchyOrder) {
  list->SetDatas(Numbers(2));
  // Two items with two views each: the view on the cell's root is told before the one on its
  // child, and one cell is finished before the next.
  EXPECT_EQ(updateOrder, (std::vector<std::string>{"label", "badge", "label", "badge"}));
  updateOrder.clear();
  // The cells are used again for the rebinding below, so a badge switched off here stays off and
  // must no longer be told.
  for (const auto& holder : list->VisibleItems()) holder->root->Find("Badge")->gameObject()->SetActive(false);
  list->SetDatas(list->Data());
  EXPECT_EQ(updateOrder, (std::vector<std::string>{"label", "label"}));
}

}  // namespace
