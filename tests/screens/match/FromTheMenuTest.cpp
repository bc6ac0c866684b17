// The local screens as a player reaches them in the game: the menu scene
// loaded with the match screens registered, as the desktop game does, and
// clicks on the menu's own entries. A game against the computer is played
// to its end, through the result dialog and back to the main menu; the
// endgame entry leads through a chapter and a level to the real game screen
// in the puzzle mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/NetworkModule.h"
#include "core/CChess.h"
#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "engine/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameChapterItem.h"
#include "screens/match/EndGameMapBoard.h"
#include "screens/match/EndGameMapPoint.h"
#include "screens/match/GameBoard.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/match/OnlineDesk.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/ScreenRoutes.h"
#include "screens/shell/UserInfoDialog.h"
#include "tests/screens/match/Coach.h"
#include "tests/screens/shell/MenuFixture.h"

namespace Gomoku::Test {
namespace {

class FromTheMenuTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    Match::RegisterMatchComponents();
    Launch();
    ASSERT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);
  }

  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Frames(1);
  }
  // The component T on the top group, or none.
  template <class T>
  static T* OnTop() {
    for (const OriUI::UIItem& item : ModMenu::Ins()->TopGroup()->Items())
      if (T* found = item.Instance()->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  // A click, as the event system gives it, on the button of the active
  // object of that name in the top group (its own or a child's); false
  // without one.
  static bool Click(const std::string& name) {
    for (const OriUI::UIItem& item : ModMenu::Ins()->TopGroup()->Items())
      if (Engine::GameObject* found = Named(item.Instance()->transform(), name)) {
        auto* button = found->GetComponentInChildren<Engine::Button>();
        if (!button) return false;
        Engine::PointerEventData pointer;
        Engine::ExecuteEvents::SendPointerClick(button->gameObject(), pointer);
        Frames(2);
        return true;
      }
    return false;
  }
  static void BackKey() {
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    Frames(2);
  }

 private:
  static Engine::GameObject* Named(Engine::Transform* under, const std::string& name) {
    for (int i = 0; i < under->ChildCount(); ++i) {
      Engine::GameObject* child = under->GetChild(i)->gameObject();
      if (!child->ActiveInHierarchy()) continue;
      if (child->Name() == name) return child;
      if (Engine::GameObject* found = Named(child->transform(), name)) return found;
    }
    return nullptr;
  }
};

TEST_F(FromTheMenuTest, AGameAgainstTheComputerFromTheMenuEndsInItsResultAndComesBackToTheMenu) {
  ASSERT_TRUE(Click("LocalGame"));
  ASSERT_TRUE(OnTop<Match::LocalSelectBoard>()) << "the entry opens the local choice, not the coming tip";
  ASSERT_TRUE(Click("Opponent0"));
  Run(0.3f);
  ASSERT_TRUE(Match::GameBoard::Ins());
  ASSERT_EQ(CChess::gameInfo->Mode, GameMode::LocalAi);
  CChess* chess = CChess::Ins();
  ASSERT_TRUE(chess);
  for (int turn = 0; turn < 130 && chess->State != GameState::End; ++turn) {
    if (chess->NowSide() == CChess::gameInfo->MySide && !chess->Busy) {
      const auto [x, y] = CoachMove(*chess, 1);
      chess->OnBoardClick(x, y, false);
    }
    Run(0.6f);
  }
  ASSERT_EQ(chess->State, GameState::End);
  Run(1.5f);
  ASSERT_TRUE(OnTop<Match::LocalGameOverDialog>()) << "the result dialog";
  ASSERT_TRUE(Click("CloseBtn"));
  EXPECT_FALSE(OnTop<Match::LocalGameOverDialog>());
  ASSERT_TRUE(Click("BackBtn"));
  ASSERT_TRUE(Click("Confirm")) << "leaving asks first";
  Run(0.2f);
  EXPECT_FALSE(Match::GameBoard::Ins());
  ASSERT_TRUE(OnTop<Match::LocalSelectBoard>());
  BackKey();
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group) << "one back key closes the choice only";
}

TEST_F(FromTheMenuTest, TheEndgameEntryLeadsThroughAChapterAndALevelToThePuzzleOnTheGameScreen) {
  ASSERT_TRUE(Click("EndGame"));
  Run(0.3f);
  ASSERT_TRUE(Match::EndGameChapterBoard::Group);
  auto* chapter = OnTop<Match::EndGameChapterItem>();
  ASSERT_TRUE(chapter);
  chapter->OnClick();
  Run(0.3f);
  auto* map = OnTop<Match::EndGameMapBoard>();
  ASSERT_TRUE(map);
  map->list.at(0)->Click();
  Run(0.3f);
  Match::GameBoard* screen = Match::GameBoard::Ins();
  ASSERT_TRUE(screen);
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), Match::GameBoard::Group);
  ASSERT_TRUE(screen->gameInfo);
  EXPECT_EQ(screen->gameInfo->Mode, GameMode::LocalEndGame);
  auto level = std::dynamic_pointer_cast<EndGameLevel>(screen->gameInfo->Record);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Index, 1);
  ASSERT_TRUE(CChess::Ins());
  EXPECT_EQ(CChess::Ins()->State, GameState::Playing);

  // Back, one screen per key: the map, then the chapters, then the menu.
  ASSERT_TRUE(Click("BackBtn"));
  ASSERT_TRUE(Click("Confirm"));
  Run(0.2f);
  ASSERT_TRUE(OnTop<Match::EndGameMapBoard>());
  BackKey();
  EXPECT_TRUE(OnTop<Match::EndGameChapterItem>());
  BackKey();
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);
}

// Every entry of the menu leads to a screen of the game once the match
// screens are registered, the cards and rows lead across to the screens
// they name, and the link's seats open the game screen and lead back to the
// menu.
TEST_F(FromTheMenuTest, EveryEntryHasItsScreenAndTheLinkOpensTheGameScreenAndLeadsBack) {
  for (const char* screen : {"OnlineSelectBoard", "FriendBoard", "FollowBoard", "BookBoard", "LocalSelectBoard",
                             "EndGameChapterBoard", "SettingDialog", "Store", "GuideMobileDialog"})
    EXPECT_TRUE(Shell::ScreenRoutes::Exists(screen)) << screen;
  // The buttons and rows that lead across to the other side's screens.
  const auto& lobby = Match::OnlineSelectBoard::screens;
  EXPECT_TRUE(lobby.Rank && lobby.Friends && lobby.ForbiddenHelp && lobby.Store);
  const auto& profile = Shell::UserInfoDialog::hooks;
  EXPECT_TRUE(profile.openChat && profile.openHistory && profile.openScoreRule && profile.refreshFriends &&
              profile.openOnlineBattle);
  EXPECT_TRUE(Shell::FollowerListItem::ShowHistory && Match::OnlineDesk::BackToLobby);
  ASSERT_TRUE(NetworkModule::screens.OpenGame);
  NetworkModule::screens.OpenGame(GameInfo::LocalPvp(), nullptr);
  Frames(2);
  EXPECT_TRUE(OnTop<Match::GameBoard>());
  ASSERT_TRUE(NetworkModule::screens.BackToMenu);
  NetworkModule::screens.BackToMenu();
  Frames(2);
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);
}

}  // namespace
}  // namespace Gomoku::Test
