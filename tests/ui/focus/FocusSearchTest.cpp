// Where an arrow key takes the focus: the scoring search with candidates at
// known places, blocks, explicit and listed neighbours, skipped candidates.
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusItemKinds.h"
#include "ui/util/UiGrey.h"

namespace FocusTest {
namespace {

using OriPlugin::Focus::FocusDirType;
using OriPlugin::Focus::FocusItemList;

// The position is given in design pixels, which the root's scale turns into world units: x = 50
// lies 0.5 world units to the right. The sibling flag decides whether the item is built next to
// From or under the separate "Other" parent.
struct Candidate {
  const char* name;
  float x, y;      // in hundredths of a world unit, from the searching item
  bool sibling;    // else under another parent
};

// The tests call Get on From directly, with a candidate list built here, instead of sending keys.
// That leaves the order of the candidates and their parents under the control of each case.
class FocusSearchTest : public FocusFixture {
 protected:
  // The searching item "From" at the origin of a root scaled to world units
  // of 100 design pixels, and the candidates in the given order.
  void Place(const std::vector<Candidate>& candidates, const std::string& fromKind = "OriPlugin.Focus.FocusItem",
             const std::string& fromSettings = "{}") {
    std::string siblings = Item("From", 0, 0, fromKind, fromSettings);
    std::string cousins;
    // The conditional picks which string to append to. From already opens the siblings, so the
    // leading comma fits there; the cousins start empty, so their first comma has to be cut off
    // below.
    for (const Candidate& c : candidates) (c.sibling ? siblings : cousins) += ", " + Item(c.name, c.x, c.y);
    // With no cousins the string is empty and substr(2) would throw, hence the separate branch.
    const std::string other = R"({"name": "Other", "transform": {"type": "Engine.RectTransform"}, "children": [)" +
                              (cousins.empty() ? std::string() : cousins.substr(2)) + "]}";
    root = Build(R"({"name": "Root", "scale": [0.01, 0.01, 1], "transform": {"type": "Engine.RectTransform"}, "components": [{"type": "OriPlugin.Focus.FocusRoot"}], "children": [)" +
                 siblings + ", " + other + "]}");
    // The table test calls Place once per case, so items of the previous scene must not stay in
    // the list.
    list.clear();
    list.push_back(From());
    // The list follows the order given by the case, not the order in the hierarchy, where siblings
    // come before cousins. The tie cases depend on this.
    for (const Candidate& c : candidates) list.push_back(Named(c.name));
  }
  // Looks beside From first and then under "Other", so tests can use a candidate's name without
  // knowing its parent.
  FocusItem* Named(const std::string& name) const {
    FocusItem* item = Find(root, name);
    return item ? item : Find(root, "Other/" + name);
  }
  FocusItem* From() const { return Find(root, "From"); }
  // A search without a result hands back the searching item itself, which is turned into an empty
  // string here.
  std::string Reached(FocusDirType dir) {
    FocusItem* to = From()->Get(dir, list);
    return to == From() ? "" : to->gameObject()->Name();
  }

  Engine::GameObject* root = nullptr;
  FocusItemList list;
};

// Each row isolates one rule by its geometry. In the first, B is nearer (about 32 against 50) yet
// A wins through the bonus; in the second the same places without siblings give B. The tie rows
// use mirrored points, (50, 20) and (50, -20), so only the list order can decide.
TEST_F(FocusSearchTest, TheScoringTable) {
  const struct {
    const char* what;
    std::vector<Candidate> candidates;
    FocusDirType dir;
    const char* expected;  // empty: the focus stays
  } cases[] = {
      {"a near sibling straight ahead gets the bonus", {{"A", 50, 0, true}, {"B", 30, 10, true}}, FocusDirType::Right, "A"},
      {"without the bonus the nearer slanted one wins", {{"A", 50, 0, false}, {"B", 30, 10, false}}, FocusDirType::Right, "B"},
      {"a far sibling straight ahead gets no bonus", {{"A", 100, 0, true}, {"B", 60, 20, true}}, FocusDirType::Right, "B"},
      {"a tie keeps the earlier", {{"A", 50, 20, false}, {"B", 50, -20, false}}, FocusDirType::Right, "A"},
      {"a tie keeps the earlier, reversed", {{"B", 50, -20, false}, {"A", 50, 20, false}}, FocusDirType::Right, "B"},
      {"at the minimum dot product nothing is found", {{"A", 10, 100, false}}, FocusDirType::Right, ""},
      {"what lies behind is never reached", {{"A", -50, 0, true}}, FocusDirType::Right, ""},
      {"up is +y", {{"A", 0, 50, false}, {"B", 50, 0, false}}, FocusDirType::Up, "A"},
      {"down is -y", {{"A", 0, 50, false}, {"B", 10, -80, false}}, FocusDirType::Down, "B"},
      {"left is -x", {{"A", -80, 0, false}, {"B", 0, -30, false}}, FocusDirType::Left, "A"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh runtime before Place builds the next root. The label in the
    // expectation tells which row failed, and the remaining rows still run.
    Engine::Runtime::Reset();
    Place(c.candidates);
    EXPECT_EQ(Reached(c.dir), c.expected) << c.what;
  }
}

TEST_F(FocusSearchTest, ABlockedDirectionKeepsTheFocusAndItsPreference) {
  Place({{"A", 50, 0, true}, {"B", 0, 50, true}}, "OriPlugin.Focus.FocusItem", R"({"DisableRight": true, "FirstFocus": true})");
  // Checked before any other direction, because a search that runs clears FirstFocus. A lies
  // straight ahead, so only the block can keep the focus here.
  EXPECT_EQ(Reached(FocusDirType::Right), "");
  EXPECT_TRUE(From()->FirstFocus);
  EXPECT_EQ(Reached(FocusDirType::Up), "B");  // other directions still search
  EXPECT_FALSE(From()->FirstFocus);
  From()->FirstFocus = true;
  EXPECT_EQ(Reached(FocusDirType::Down), "");  // nothing found: stays, but the preference goes
  EXPECT_FALSE(From()->FirstFocus);
}

TEST_F(FocusSearchTest, AnActiveExplicitNeighbourWinsOverTheSearch) {
  // B is both farther away and steeper than A, so the search alone would choose A. Reaching B
  // therefore shows that the explicit neighbour was used.
  Place({{"A", 50, 0, true}, {"B", 200, 300, false}}, "OriPlugin.Focus.FocusItem", R"({"Right": {"component": "B"}})");
  EXPECT_EQ(Reached(FocusDirType::Right), "B");
  Named("B")->SetIsActive(false);
  EXPECT_EQ(Reached(FocusDirType::Right), "A");  // an inactive neighbour falls back to the search
}

TEST_F(FocusSearchTest, GreyHiddenAndSwitchedOffCandidatesAreSkipped) {
  OriUI::UiGrey::Init();
  // The candidates lie in one line at 30, 40, 50 and 60, so the nearest usable one is expected.
  // Reaching Button shows that all three before it were skipped, each for a different reason.
  Place({{"Grey", 30, 0, true}, {"Clear", 40, 0, true}, {"Off", 50, 0, true}, {"Button", 60, 0, true}});
  OriUI::UiGrey::SetGreyMaterail(Named("Grey")->GetComponent<Engine::Image>(), true, nullptr);
  Named("Clear")->GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  Named("Off")->gameObject()->SetActive(false);
  EXPECT_EQ(Reached(FocusDirType::Right), "Button");
  // This lifts only the transparency rule: Grey at 30 is still passed over, and Clear at 40
  // becomes the nearest.
  Named("Clear")->IgnoreAlpha = true;
  EXPECT_EQ(Reached(FocusDirType::Right), "Clear");
}

TEST_F(FocusSearchTest, ACandidateOnTheSamePointIsLoggedAndSkipped) {
  // With a threshold below 0 a coincident candidate passes the direction test.
  Place({{"Same", 0, 0, true}, {"A", 80, 0, false}}, "OriPlugin.Focus.FocusItem", R"({"Dot": -1})");
  // The capture has to exist before the search runs, since the error is logged during it.
  Engine::LogCapture log;
  EXPECT_EQ(Reached(FocusDirType::Right), "A");
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "找到完全重合的点，跳过Same"));
}

TEST_F(FocusSearchTest, TheRootWeightFavoursItemsOfTheSameRoot) {
  // The two places mirror each other, so without the weight the tie would go to A as the earlier
  // entry.
  Place({{"A", 50, 10, false}, {"B", 50, -10, false}}, "OriPlugin.Focus.FocusItem", R"({"RootWeight": 5})");
  Named("A")->Root = Named("A")->gameObject()->AddComponent<OriPlugin::Focus::FocusRoot>();
  // The roots are looked up again once A has a root of its own; From and B still share the outer
  // one, and the weight tips the choice to B.
  for (FocusItem* item : list) item->FindRoot();
  EXPECT_EQ(Reached(FocusDirType::Right), "B");
}

TEST_F(FocusSearchTest, SeveralNeighboursTakeTheFirstActiveOne) {
  // R1 and R2 lie straight above and below From, with no extent to the right, so they can only
  // come from the Rights list and not from the search.
  Place({{"A", 50, 0, true}, {"R1", 0, 90, false}, {"R2", 0, -90, false}}, "OriPlugin.Focus.FocusItemMulti",
        R"({"Rights": [{"component": "R1"}, {"component": "R2"}]})");
  EXPECT_EQ(Reached(FocusDirType::Right), "R1");
  Named("R1")->SetIsActive(false);
  EXPECT_EQ(Reached(FocusDirType::Right), "R2");
  Named("R2")->SetIsActive(false);
  EXPECT_EQ(Reached(FocusDirType::Right), "A");  // none qualifies: the search
}

TEST_F(FocusSearchTest, ExceptedItemsAreNeverReachedAndAnExplicitNeighbourKeepsThePreference) {
  Place({{"A", 50, 0, true}, {"B", 90, 20, true}}, "OriPlugin.Focus.FocusItemWithExcept",
        R"({"RightExcept": [{"component": "A"}], "Up": {"component": "B"}, "FirstFocus": true})");
  // Up comes first because taking an explicit neighbour leaves FirstFocus set, while the search to
  // the right clears it. There A would be the nearer one straight ahead, but it is excepted, so B
  // is reached.
  EXPECT_EQ(Reached(FocusDirType::Up), "B");
  EXPECT_TRUE(From()->FirstFocus);
  EXPECT_EQ(Reached(FocusDirType::Right), "B");
  EXPECT_FALSE(From()->FirstFocus);
}

}  // namespace
}  // namespace FocusTest
