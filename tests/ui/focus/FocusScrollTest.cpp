// Focus inside scroll areas: a focused element is brought into view on game
// time, scroll-view buttons prefer the next element straight on, and a list
// cell glides its item to the middle of a recycling list.
#include <memory>

#include "engine/ui/ScrollRect.h"
#include "tests/support/ListScene.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusListItem.h"
#include "ui/focus/FocusScrollView.h"

namespace FocusTest {
namespace {

using Engine::KeyCode;
using OriPlugin::Focus::FocusScrollViewItem;

// A rectangle hanging from its parent's top-left corner.
std::string TopLeft(float x, float y, float w, float h) {
  return R"({"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [)" +
         std::to_string(w) + ", " + std::to_string(h) + R"(], "anchoredPosition": [)" + std::to_string(x) + ", " +
         std::to_string(y) + "]}}";
}

// A scroll element of 100 x 50 that is its own scroll-view button.
std::string Element(const std::string& name, float x, float y) {
  return R"({"name": ")" + name + R"(", "transform": )" + TopLeft(x, y, 100, 50) +
         R"(, "components": [{"type": "Engine.Image"}, {"type": "OriPlugin.Focus.FocusScrollViewItem"}, {"type": "OriPlugin.Focus.FocusScrollViewButton"}, {"type": "Test.ClickCounter"}]})";
}

// A vertical scroll area of 300 x 200 whose top-left corner is the world's
// origin, with elements E1 in view and E2 50 below the view's bottom edge,
// and a plain item "Near" beside the content, slanted but close below E1.
class FocusScrollTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    view = Build(R"({"name": "View", "transform": {"type": "Engine.RectTransform", "settings": {"pivot": [0, 1], "sizeDelta": [300, 200]}},
      "components": [{"type": "OriPlugin.Focus.FocusRoot"}, {"type": "Engine.ScrollRect", "settings": {"content": {"component": "content"}, "horizontal": false, "inertia": false}}],
      "children": [{"name": "Content", "transform": )" + TopLeft(0, 0, 300, 1000).insert(1, R"("id": "content", )") +
                 R"(, "children": [)" + Element("E1", 0, 0) + ", " + Element("E2", 0, -200) + R"(]},
        {"name": "Near", "transform": )" + TopLeft(45, -35, 20, 20) +
                 R"(, "components": [{"type": "Engine.Image"}, {"type": "OriPlugin.Focus.FocusItem"}]}]})");
    Frames(3);
    content = static_cast<Engine::RectTransform*>(view->transform()->Find("Content"));
  }
  float ContentY() const { return content->LocalPosition().y; }
  FocusItem* Named(const std::string& path) const { return Find(view, path); }

  Engine::GameObject* view = nullptr;
  Engine::RectTransform* content = nullptr;
};

TEST_F(FocusScrollTest, TheNextElementStraightOnWinsAndGlidesIntoView) {
  ASSERT_EQ(Current(), Named("Content/E1"));
  Frames(30);
  EXPECT_EQ(ContentY(), 0);  // an element inside the view leaves the content alone
  Key(KeyCode::DownArrow);
  ASSERT_EQ(Current(), Named("Content/E2"));  // 1000 for the same list beats the nearer slanted item
  EXPECT_FLOAT_EQ(Named("Content/E2")->GetComponent<FocusScrollViewItem>()->targetPos.y, 50);
  Frames(60);
  EXPECT_NEAR(ContentY(), 50, 0.05f);  // the element's bottom edge meets the view's
  EXPECT_NEAR(Named("Content/E2")->Target->GetWorldCorners()[0].y, -200, 0.05f);
}

TEST_F(FocusScrollTest, WithoutTheBonusTheNearerItemWins) {
  Named("Content/E2")->GetComponent<FocusScrollViewItem>()->transform()->SetParent(view->transform(), true);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Current(), Named("Near"));
}

TEST_F(FocusScrollTest, TheGlideRunsOnGameTimeAndStopsWhenTheFocusLeaves) {
  Engine::Time::SetTimeScale(0);
  Key(KeyCode::DownArrow);
  Frames(30);
  EXPECT_EQ(ContentY(), 0);
  Engine::Time::SetTimeScale(1);
  Frames(3);
  const float partway = ContentY();
  EXPECT_GT(partway, 0);
  EXPECT_LT(partway, 50);
  Manager().Focus(Named("Near"));
  const float left = ContentY();
  Frames(30);
  EXPECT_EQ(ContentY(), left);  // the element stops where it was when its button lost the focus
  Manager().Focus(Named("Content/E1"));
  Frames(60);
  EXPECT_NEAR(ContentY(), 0, 0.05f);  // cut off at the top: its top edge goes to the view's
}

// Cells of 100 x 50 with a list focus item, in a list of 1,000 in a view of 200.
class FocusListItemTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    root = Engine::GameObject::Create<Engine::RectTransform>("Screen");
    root->AddComponent<OriPlugin::Focus::FocusRoot>();
    list = ListScene::MakeScroller(Engine::Template::Parse(
                                       R"({"name": "Cell", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [100, 50]}},
                                           "components": [{"type": "Engine.Image"}, {"type": "FocusListItem"}]})"),
                                   {300, 200}, root->transform());
    list->SetDatas(ListScene::Numbers(1000));
    Frames(3);
  }
  int FocusedIndex() const { return static_cast<FocusListItem*>(Current())->index; }

  Engine::GameObject* root = nullptr;
  SimpleScroller* list = nullptr;
};

TEST_F(FocusListItemTest, AFocusedCellGlidesItsItemToTheMiddleOfTheList) {
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(FocusedIndex(), 0);
  for (int i = 0; i < 4; ++i) {
    Key(KeyCode::DownArrow);
    Frames(15);
  }
  EXPECT_EQ(FocusedIndex(), 4);
  EXPECT_NEAR(ListScene::Scrolled(*list), 4 * 50 - 100, 0.01f);  // its start at the middle of the view
  EXPECT_FALSE(list->IsAnimating());
}

}  // namespace
}  // namespace FocusTest
