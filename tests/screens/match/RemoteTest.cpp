// The TV remote on the match screens, by the keys the window reports: the
// level map starts on the current level and eases towards each focused
// slot, OK on a reached level opens the puzzle, the board takes stones by
// OK, the chapter list scrolls to far rows, the substitute focus point
// stands over a stone and goes back, a replay's steps answer the remote, the
// forbidden-move pages take the focus and close by the back key, and the
// spectator screen's buttons take the focus while its board takes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CChessBoard.h"
#include "core/CChessRecord.h"
#include "core/DeskInfo.h"
#include "core/screens/BoardFocusItem.h"
#include "engine/Input.h"
#include "engine/ui/Selectable.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameChapterItem.h"
#include "screens/match/ForbiddenDialog.h"
#include "screens/match/MapPointFocusItem.h"
#include "screens/match/ScrollFocusItem.h"
#include "screens/match/TempPieceItem.h"
#include "screens/match/WatchBoard.h"
#include "screens/shell/CommonDialog.h"
#include "tests/screens/match/EndGameFixture.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusManager.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using Match::EndGameMapBoard;
using Match::MapPointFocusItem;
using OriPlugin::Focus::FocusItem;
using OriPlugin::Focus::FocusManager;

// Drives the match screens at the TV preset: Key feeds the window's input, and the tests read the
// outcome back through FocusManager, the board or the map rather than calling the screens' own
// handlers. FocusedLevel and FocusTarget serve the level map, while Reach walks between named
// buttons.
class RemoteTest : public EndGameFixture {
 protected:
  void SetUp() override {
    // Both are assigned before the base SetUp, so whatever that builds from them already has the
    // TV values.
    tv = true;
    design = {1920, 1080};
    EndGameFixture::SetUp();
    FocusManager::Ins()->SetEnable(true);
    Engine::GameObject::Create<Engine::RectTransform>("Finger")->AddComponent<FocusFinger>();
  }
  // Holds the key for 0.1 s and lets another 0.1 s pass after the release, so one press costs
  // about 0.2 s of screen time. Eases and timers started by the press are already under way when
  // this returns.
  static void Key(Engine::KeyCode code) {
    Engine::Input::PressKey(code);
    Run(0.1f, 0.05f);
    Engine::Input::ReleaseKey(code);
    Run(0.1f, 0.05f);
  }
  // Null while nothing has the focus, so callers check it or go through FocusedName.
  static FocusItem* Focused() { return FocusManager::Ins()->CurrentFocusItem.Get(); }
  // The level whose point stands in the focused slot, 0 for none.
  int FocusedLevel() const {
    // A level's point is a child of its slot and the slot is what takes the focus, hence the
    // comparison with the parent. The list is in level order from index 0, so a match at index 7
    // is level 8.
    for (size_t i = 0; i < Map()->list.size(); ++i)
      if (Map()->list[i]->transform()->Parent()->gameObject() == (Focused() ? Focused()->gameObject() : nullptr))
        return static_cast<int>(i) + 1;
    return 0;
  }
  // Where the map eases to while the level's slot has the focus.
  float FocusTarget(int level) const {
    // Works out the expected position independently of the map's own movement. The segment's
    // offset is scaled to the screen, then the slot's share is taken off: index 5 in segment 1 has
    // factor 0.35, so 0.35 * 5 * 1080 = 1890 is subtracted, while index 0 subtracts nothing.
    const Engine::Transform* slot = Point(level).transform()->Parent();
    const auto* segment = static_cast<const Engine::RectTransform*>(slot->Parent());
    const int i = slot->GetSiblingIndex();
    const float f = MapPointFocusItem::Factor(i, EndGameMapBoard::TrailingNumber(segment->gameObject()->Name()));
    return -segment->AnchoredPosition().y * EndGameMapBoard::contentScale - f * i * design.y;
  }
  float MapY() const { return Map()->mapContent->AnchoredPosition().y; }
  // Gives an empty string without a focus, so it can be compared or streamed with no null check.
  static const char* FocusedName() { return Focused() ? Focused()->gameObject()->Name().c_str() : ""; }
  // Arrow keys alone, towards the object of that name (a few presses at
  // most): whether its focus item took the focus.
  static bool Reach(const std::string& name) {
    // The focus and the target are looked up afresh before each press, because a press may land on
    // an item in between or change which items can be reached.
    for (int press = 0; press < 8; ++press) {
      FocusItem* from = Focused();
      if (!from) return false;
      if (from->gameObject()->Name() == name) return true;
      // If several items share the name, the last one in the list is the target.
      const FocusItem* to = nullptr;
      for (FocusItem* item : FocusManager::Ins()->LastFocusItems().value_or(OriPlugin::Focus::FocusItemList{}))
        if (item->gameObject()->Name() == name) to = item;
      // A target outside the current list ends the walk at once instead of spending the remaining
      // presses.
      if (!to) return false;
      const Engine::Vector3 d = to->GetFocusPos(true) - from->GetFocusPos(true);
      // The press follows the axis with the larger distance: d = (300, -120) goes right, d = (50,
      // -200) goes down. Equal distances count as vertical. Positive y is up.
      const bool across = std::abs(d.x) > std::abs(d.y);
      Key(across ? (d.x > 0 ? Engine::KeyCode::RightArrow : Engine::KeyCode::LeftArrow)
                 : (d.y > 0 ? Engine::KeyCode::UpArrow : Engine::KeyCode::DownArrow));
    }
    // The loop tests before it presses, so the result of the eighth press is seen only here.
    return Focused() && Focused()->gameObject()->Name() == name;
  }
};

TEST_F(RemoteTest, TheFactorOfASlotDependsOnItsIndexAndEveryFourthSegment) {
  // The index raises the factor at 5 in segment 1, but already at 4 in segments 4 and 8. Index 3
  // in segment 4 and index 4 in segment 6 pin the limits of that exception.
  const struct {
    int index, segment;
    float factor;
  } cases[] = {{0, 1, 0.3f}, {4, 1, 0.3f}, {5, 1, 0.35f}, {3, 4, 0.3f}, {4, 4, 0.4f}, {4, 8, 0.4f}, {4, 6, 0.3f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MapPointFocusItem::Factor(c.index, c.segment), c.factor) << c.index;
  EXPECT_EQ(EndGameMapBoard::TrailingNumber("Map_12"), 12);
  EXPECT_EQ(EndGameMapBoard::TrailingNumber("A_B_3"), 3);
  // A name without a number yields 0 rather than failing.
  EXPECT_EQ(EndGameMapBoard::TrailingNumber("Map"), 0);
}

TEST_F(RemoteTest, TheMapStartsOnTheCurrentLevelFollowsTheFocusAndOkOpensAReachedLevel) {
  SetProgress(1, 8);
  EndGameMapBoard::Show(EndGameChapter::Load(1), "");
  Run(0.5f);
  EXPECT_NEAR(EndGameMapBoard::contentScale, 1920.0f / 1080, 1e-4f);
  ASSERT_EQ(FocusedLevel(), 8);
  // The focus is on the slot at once but the map eases after it, so the position is compared only
  // after two seconds, to within one unit.
  Run(2);
  EXPECT_NEAR(MapY(), FocusTarget(8), 1);
  const Engine::Vector2 at = ScreenOf(Point(8));
  EXPECT_GT(at.y, 0);
  EXPECT_LT(at.y, design.y);

  Key(Engine::KeyCode::UpArrow);
  // Which slot lies above depends on the map's layout, so the test asks just for a later level
  // than 8, which is beyond the progress set above.
  const int above = FocusedLevel();
  ASSERT_GT(above, 8);
  Run(2);
  EXPECT_NEAR(MapY(), FocusTarget(above), 1);
  Key(Engine::KeyCode::Return);  // not reached yet: nothing opens
  EXPECT_FALSE(ShownGame());

  // Going back to level 8 shows that the refused OK left the map usable, and that the same key
  // opens a level once it is reached.
  Key(Engine::KeyCode::DownArrow);
  ASSERT_EQ(FocusedLevel(), 8);
  Key(Engine::KeyCode::Return);
  ASSERT_TRUE(ShownGame());
  EXPECT_EQ(std::dynamic_pointer_cast<EndGameLevel>(ShownGame()->Record)->Index, 8);
}

TEST_F(RemoteTest, OkTwiceOnTheBoardPlacesTheStoneOfTheSideToMove) {
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.3f);
  CChess* chess = CChess::Ins();
  ASSERT_TRUE(chess);
  auto* cell = dynamic_cast<BoardFocusItem*>(Focused());
  ASSERT_TRUE(cell) << FocusedName();
  // The board has 15 points a side counted from 0, so (7, 7) is its centre.
  EXPECT_EQ(cell->pos, (Engine::Vector2{7, 7}));
  Key(Engine::KeyCode::Return);
  Key(Engine::KeyCode::Return);
  EXPECT_EQ(chess->Pos->PieceBoard[7][7], 1);
  Key(Engine::KeyCode::RightArrow);
  Key(Engine::KeyCode::DownArrow);
  // Each point is a focus item of its own, so the cell must be fetched again after the arrows.
  // Right adds one to x and down takes one from y: (7, 7) becomes (8, 6).
  cell = dynamic_cast<BoardFocusItem*>(Focused());
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->pos, (Engine::Vector2{8, 6}));
  Key(Engine::KeyCode::Return);
  EXPECT_EQ(chess->TotalMoves(), 1);  // the first OK only marks
  Key(Engine::KeyCode::Return);
  // The sides alternate in local play: the first stone reads 1 on the board, the second -1.
  EXPECT_EQ(chess->Pos->PieceBoard[8][6], -1);
}

TEST_F(RemoteTest, TheRemoteReachesTheReplaysStepsAndStepsForwardAndBack) {
  // A move packs its two coordinates into one number, one of them times 256: 8 * 256 + 8 = 2056 is
  // the point (8, 8).
  const std::vector<int> moves = {7 * 256 + 7, 8 * 256 + 8, 6 * 256 + 7};
  Match::GameBoard::Show(
      GameInfo::ViewRecord(std::make_shared<CChessRecord>("255", moves, GameResult::Draw, -1), nullptr, nullptr, false),
      nullptr);
  Run(0.3f);
  CChess* chess = CChess::Ins();
  ASSERT_TRUE(chess);
  EXPECT_STREQ(FocusedName(), "AutoBtn") << "a replay has no board points to start on";
  EXPECT_FALSE(dynamic_cast<BoardFocusItem*>(Focused()));

  ASSERT_TRUE(Reach("StepBtn")) << FocusedName();
  Key(Engine::KeyCode::Return);
  Key(Engine::KeyCode::Return);
  // Two OKs on the same button make two steps, since a step leaves the focus where it was.
  EXPECT_EQ(chess->TotalMoves(), 2);
  EXPECT_EQ(chess->Pos->PieceBoard[8][8], -1);
  ASSERT_TRUE(Reach("StepBackBtn")) << FocusedName();
  Key(Engine::KeyCode::Return);
  EXPECT_EQ(chess->TotalMoves(), 1);
  EXPECT_EQ(chess->Pos->PieceBoard[8][8], 0);
  EXPECT_EQ(chess->Pos->PieceBoard[7][7], 1);
  // One stone is left here, so the first of these two presses lifts it and the second finds an
  // empty board.
  Key(Engine::KeyCode::Return);
  Key(Engine::KeyCode::Return);  // at the start: nothing more to lift
  EXPECT_EQ(chess->TotalMoves(), 0);
  // Auto-play starts from the empty board, so reaching three moves shows that it placed the whole
  // record itself.
  ASSERT_TRUE(Reach("AutoBtn")) << FocusedName();
  Key(Engine::KeyCode::Return);
  Run(3);
  EXPECT_EQ(chess->TotalMoves(), 3) << "auto-play to the end";
}

TEST_F(RemoteTest, TheForbiddenMovePagesTakeTheFocusAndTheBackKeyClosesThem) {
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.3f);
  ASSERT_TRUE(dynamic_cast<BoardFocusItem*>(Focused()));
  Match::ForbiddenTipDialog::Show();
  Run(0.2f);
  ASSERT_TRUE(Find<Match::ForbiddenTipDialog>());
  EXPECT_STREQ(FocusedName(), "CloseBtn");
  Key(Engine::KeyCode::Escape);
  EXPECT_FALSE(Find<Match::ForbiddenTipDialog>());
  // Closing the page must hand the focus back to a board point, otherwise the arrows would no
  // longer move over the board.
  EXPECT_TRUE(dynamic_cast<BoardFocusItem*>(Focused())) << "back on the board, not " << FocusedName();

  Match::ForbiddenDialog::Show();
  Run(0.2f);
  auto* dialog = Find<Match::ForbiddenDialog>();
  ASSERT_TRUE(dialog);
  // The starting state is read instead of assumed, so the check holds whichever way the toggle
  // begins.
  const bool on = dialog->ToggleTip->IsOn();
  ASSERT_TRUE(Reach("ToggleTip")) << FocusedName();
  Key(Engine::KeyCode::Return);
  EXPECT_NE(dialog->ToggleTip->IsOn(), on);
  Key(Engine::KeyCode::Escape);
  EXPECT_FALSE(Find<Match::ForbiddenDialog>());
  // The back key is used up by the dialog; the game beneath it stays open.
  EXPECT_TRUE(Match::GameBoard::Ins());
}

TEST_F(RemoteTest, TheChapterListScrollsOnlyForRowsFarFromItsOrigin) {
  Match::EndGameChapterBoard::Show();
  Run(0.5f);
  auto* list = Find<SimpleScroller>("List");
  ASSERT_TRUE(list);
  // Finds the row by its chapter number, not by its place among the children, and gives null when
  // no such row exists.
  const auto row = [&](int chapter) -> Match::ScrollFocusItem* {
    for (auto* cell : list->content->gameObject()->GetComponentsInChildren<Match::EndGameChapterItem>())
      if (cell->info.Index == chapter) return cell->GetComponent<Match::ScrollFocusItem>();
    return nullptr;
  };
  ASSERT_EQ(Focused(), row(1));
  const float start = list->content->AnchoredPosition().y;
  // Focusing the first row again by hand must start no glide, as it lies close to the content's
  // origin.
  row(1)->OnFocused();
  EXPECT_FALSE(row(1)->isMove);
  Run(0.5f);
  EXPECT_FLOAT_EQ(list->content->AnchoredPosition().y, start);

  Key(Engine::KeyCode::DownArrow);
  Match::ScrollFocusItem* second = row(2);
  ASSERT_TRUE(second);
  ASSERT_EQ(Focused(), second);
  // Measured in the content's own space, so the value is the same while the content is gliding.
  // With the height of 1080, a row at a = -700 would give the target -540 + 700 = 160.
  const float a = list->content->InverseTransformPoint(second->transform()->Position()).y;
  ASSERT_GT(std::abs(a), second->closeContentEdge);
  EXPECT_FLOAT_EQ(second->targetY, -design.y / 2 - a);
  Run(0.25f);
  EXPECT_FALSE(second->isMove);  // the glide lasts its 0.2 s
  const float moved = list->content->AnchoredPosition().y;
  EXPECT_GT(moved, start);
  // The glide is limited by time, so it may stop short of its target but must not pass it.
  EXPECT_LE(moved, second->targetY);
  Run(0.5f);
  EXPECT_FLOAT_EQ(list->content->AnchoredPosition().y, moved);
  // The glide brings the row towards the middle of the game area.
  const float middle = design.y / 2;
  const float before = std::abs(ScreenOf(*second).y - middle);
  // A second focus starts another glide from where the first one stopped, which must bring the row
  // strictly nearer to the middle.
  second->OnFocused();
  Run(0.2f, 0.01f);
  EXPECT_LT(std::abs(ScreenOf(*second).y - middle), before);
}

TEST_F(RemoteTest, TheSubstitutePointStandsOverAStoneAndGoesBack) {
  Engine::GameObject* home = Engine::GameObject::Create<Engine::RectTransform>("Home");
  home->transform()->SetParent(canvas->transform(), false);
  Engine::GameObject* temp = Engine::GameObject::Create<Engine::RectTransform>("Temp");
  temp->transform()->SetParent(home->transform(), false);
  // The focus item goes on first, so it is already there when the substitute component is added.
  temp->AddComponent<FocusItem>();
  auto* substitute = temp->AddComponent<Match::TempPieceItem>();
  ASSERT_EQ(Match::TempPieceItem::Ins(), substitute);

  Engine::GameObject* pieces = Engine::GameObject::Create<Engine::RectTransform>("Pieces");
  pieces->transform()->SetParent(canvas->transform(), false);
  Engine::GameObject* bare = Engine::GameObject::Create<Engine::RectTransform>("Bare");
  bare->transform()->SetParent(pieces->transform(), false);
  // Without a focus item under the stone there is nothing to stand in for, so the substitute keeps
  // its parent.
  substitute->SetInsLocalPosToPiece(bare);
  EXPECT_EQ(temp->transform()->Parent(), home->transform());  // a stone without a focus item

  Engine::GameObject* stone = Engine::GameObject::Create<Engine::RectTransform>("Stone");
  stone->transform()->SetParent(pieces->transform(), false);
  stone->transform()->SetLocalPosition({120, -80, 0});
  Engine::GameObject* mark = Engine::GameObject::Create<Engine::RectTransform>("Focus");
  mark->transform()->SetParent(stone->transform(), false);
  auto* own = mark->AddComponent<FocusItem>();
  substitute->SetInsLocalPosToPiece(stone);
  // The substitute becomes a sibling of the stone, so copying the local position puts it exactly
  // over it. The stone's own item is switched off, which leaves one focus item at that point.
  EXPECT_EQ(temp->transform()->Parent(), pieces->transform());
  EXPECT_EQ(temp->transform()->LocalPosition(), (Engine::Vector3{120, -80, 0}));
  EXPECT_TRUE(substitute->tempItem->Enabled());
  EXPECT_TRUE(substitute->tempItem->FirstFocus);
  EXPECT_FALSE(own->Enabled());

  // Switching off is delayed: still on after 0.1 s, off by 0.3 s.
  substitute->tempItem->OnLostFocuse();
  Run(0.1f);
  EXPECT_TRUE(substitute->tempItem->Enabled());
  Run(0.2f);
  EXPECT_FALSE(substitute->tempItem->Enabled());  // 0.2 s after losing the focus

  // The delay has just switched the item off, so it is turned on again to show that Reset itself
  // disables it.
  substitute->tempItem->SetEnabled(true);
  substitute->Reset(home->transform());
  EXPECT_EQ(temp->transform()->Parent(), home->transform());
  EXPECT_FALSE(substitute->tempItem->Enabled());
}

TEST_F(RemoteTest, TheSpectatorsButtonsTakeTheFocusAndTheBoardNone) {
  // The single move 1799 is 7 * 256 + 7, a stone on the centre point.
  const auto desk = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(R"({"id": 4, "state": 2, "mode": 1,
    "watcher": 2, "myPlayer": {"id": 8, "name": "Minh", "side": 1, "online": true},
    "oppPlayer": {"id": 9, "name": "Camille", "side": 0, "online": true}, "moveList": [1799]})"));
  Match::WatchBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
  Run(0.3f);
  ASSERT_TRUE(Match::WatchBoard::Ins());
  const auto focusedName = [] { return Focused() ? Focused()->gameObject()->Name() : std::string("<none>"); };
  std::vector<std::string> seen;
  for (Engine::KeyCode key : {Engine::KeyCode::UpArrow, Engine::KeyCode::RightArrow, Engine::KeyCode::DownArrow,
                              Engine::KeyCode::DownArrow, Engine::KeyCode::LeftArrow, Engine::KeyCode::UpArrow}) {
    // The name is noted before each key, so the list starts with the item focused on opening.
    seen.push_back(focusedName());
    EXPECT_EQ(dynamic_cast<BoardFocusItem*>(Focused()), nullptr) << seen.back();
    Key(key);
  }
  for (const char* name : {"BackBtn", "CollectBtn"})
    EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name << ": " << ::testing::PrintToString(seen);
  // Six names are noted by now, so at most 14 more presses are spent on getting to the back
  // button.
  while (focusedName() != "BackBtn" && seen.size() < 20) {
    Key(Engine::KeyCode::LeftArrow);
    seen.push_back(focusedName());
  }
  Key(Engine::KeyCode::Return);
  EXPECT_TRUE(menu->gameObject()->GetComponentInChildren<Shell::CommonDialog>()) << "OK on the back button asks";
}

}  // namespace
}  // namespace Gomoku::Test
