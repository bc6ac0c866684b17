// A whole game on a TV box by the remote's keys alone: from the main menu
// of the menu scene at the TV preset, the arrows and OK choose the local
// game and the easiest computer, move the board's focus and place each
// stone (OK marks the point, a second OK confirms it) until the game ends;
// the result dialog takes the focus, the back key closes it, and back again
// asks to leave, OK confirms and a last back returns to the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/ClientConfig.h"
#include "core/CChess.h"
#include "core/GameInfo.h"
#include "core/screens/BoardFocusItem.h"
#include "engine/Input.h"
#include "engine/ui/Screen.h"
#include "screens/match/GameBoard.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/CommonDialog.h"
#include "tests/screens/match/Coach.h"
#include "tests/screens/shell/MenuFixture.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace Gomoku::Test {
namespace {

using Engine::KeyCode;
using OriPlugin::Focus::FocusItem;
using OriPlugin::Focus::FocusManager;

class RemoteGameTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    Match::RegisterMatchComponents();
    ClientConfig::TVModeOption = true;
    Engine::Screen::SetResolution(1920, 1080);
    Engine::SceneManager::RegisterScene(Shell::MenuScene::kName, [this] {
      canvas = Shell::MenuScene::Build({1920, 1080})->transform()->Parent()->gameObject();
    });
    Launch();
    Run(0.2f);
    ASSERT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);
  }

  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Frames(1);
  }
  static void Key(KeyCode code) {
    Engine::Input::PressKey(code);
    Frames(2);
    Engine::Input::ReleaseKey(code);
    Run(0.1f);
  }
  static FocusItem* Focused() { return FocusManager::Ins()->CurrentFocusItem.Get(); }
  static std::string FocusedName() { return Focused() ? Focused()->gameObject()->Name() : "(none)"; }
  // The component T on the top group, or none.
  template <class T>
  static T* OnTop() {
    for (const OriUI::UIItem& item : ModMenu::Ins()->TopGroup()->Items())
      if (T* found = item.Instance()->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  // Whether the focused item lies in the top group.
  static bool FocusOnTop() {
    for (const OriUI::UIItem& item : ModMenu::Ins()->TopGroup()->Items())
      if (Focused() && Focused()->transform()->IsChildOf(item.Instance()->transform())) return true;
    return false;
  }
  // Arrow keys alone towards the focus item of that name among those the
  // remote reaches now; whether it took the focus.
  static bool Reach(const std::string& name) {
    for (int press = 0; press < 10; ++press) {
      FocusItem* from = Focused();
      if (!from) return false;
      if (from->gameObject()->Name() == name) return true;
      const FocusItem* to = nullptr;
      for (FocusItem* item : FocusManager::Ins()->LastFocusItems().value_or(OriPlugin::Focus::FocusItemList{}))
        if (item->gameObject()->Name() == name && item->IsActive()) to = item;
      if (!to) return false;
      const Engine::Vector3 d = to->GetFocusPos(true) - from->GetFocusPos(true);
      Key(std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow)
                                        : (d.y > 0 ? KeyCode::UpArrow : KeyCode::DownArrow));
    }
    return FocusedName() == name;
  }
  // Arrows from the focused board point to (x, y); whether it got there.
  static bool ReachPoint(int x, int y) {
    for (int press = 0; press < 30; ++press) {
      auto* cell = dynamic_cast<BoardFocusItem*>(Focused());
      if (!cell) return false;
      const int cx = static_cast<int>(cell->pos.x), cy = static_cast<int>(cell->pos.y);
      if (cx == x && cy == y) return true;
      Key(cx != x ? (x > cx ? KeyCode::RightArrow : KeyCode::LeftArrow) : (y > cy ? KeyCode::UpArrow : KeyCode::DownArrow));
    }
    return false;
  }
};

TEST_F(RemoteGameTest, TheRemotePlaysAWholeGameFromTheMenuAndBack) {
  ASSERT_TRUE(Reach("LocalGame")) << FocusedName();
  Key(KeyCode::Return);
  Run(0.2f);
  ASSERT_TRUE(OnTop<Match::LocalSelectBoard>());
  EXPECT_EQ(FocusedName(), "Opponent0") << "the easiest opponent first";
  Key(KeyCode::Return);
  Run(0.3f);
  ASSERT_TRUE(Match::GameBoard::Ins());
  ASSERT_EQ(CChess::gameInfo->Mode, GameMode::LocalAi);
  CChess* chess = CChess::Ins();
  ASSERT_TRUE(chess);
  ASSERT_TRUE(dynamic_cast<BoardFocusItem*>(Focused())) << "the board's centre first, not " << FocusedName();

  const int mine = chess->NowSide() == CChess::gameInfo->MySide ? 1 : -1;
  int placed = 0;
  for (int turn = 0; turn < 130 && chess->State != GameState::End; ++turn) {
    if (chess->NowSide() == CChess::gameInfo->MySide && !chess->Busy) {
      const auto [x, y] = CoachMove(*chess, mine);
      ASSERT_TRUE(ReachPoint(x, y)) << "turn " << turn << ", focus on " << FocusedName();
      Key(KeyCode::Return);
      EXPECT_EQ(chess->Pos->PieceBoard[x][y], 0) << "the first OK only marks";
      Key(KeyCode::Return);
      ASSERT_EQ(chess->Pos->PieceBoard[x][y], mine) << "turn " << turn;
      ++placed;
    }
    Run(0.6f);
  }
  ASSERT_EQ(chess->State, GameState::End);
  EXPECT_GT(placed, 3);

  Run(1.5f);
  ASSERT_TRUE(OnTop<Match::LocalGameOverDialog>()) << "the result dialog";
  EXPECT_TRUE(FocusOnTop()) << "the dialog takes the focus, not " << FocusedName();
  Key(KeyCode::Escape);
  Run(0.2f);
  ASSERT_FALSE(OnTop<Match::LocalGameOverDialog>()) << "back closes the result";
  ASSERT_TRUE(Match::GameBoard::Ins()) << "the finished board stays";
  EXPECT_TRUE(FocusOnTop()) << "a button of the finished board, not " << FocusedName();

  Key(KeyCode::Escape);
  ASSERT_TRUE(OnTop<Shell::CommonDialog>()) << "leaving asks first";
  EXPECT_EQ(FocusedName(), "Btn");
  Key(KeyCode::Escape);  // back on the question: stay
  ASSERT_FALSE(OnTop<Shell::CommonDialog>());
  ASSERT_TRUE(Match::GameBoard::Ins());
  Key(KeyCode::Escape);
  ASSERT_TRUE(OnTop<Shell::CommonDialog>()) << "asked again";
  Key(KeyCode::Return);
  Run(0.3f);
  EXPECT_FALSE(Match::GameBoard::Ins());
  ASSERT_TRUE(OnTop<Match::LocalSelectBoard>());
  EXPECT_TRUE(FocusOnTop()) << FocusedName();
  Key(KeyCode::Escape);
  Run(0.2f);
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);
  EXPECT_TRUE(FocusOnTop()) << "the menu's entries again, not " << FocusedName();
}

}  // namespace
}  // namespace Gomoku::Test
