// Local play through the real screens: the local choice to a game against
// the computer at each strength and back through the result dialog, a
// two-player game lost on a forbidden black stone, and the paid hint with
// and without a move to give. Taps go through the event system on the
// game's own templates; the clock is the manual one.
#include <optional>
#include <utility>

#include "core/CChessUtil.h"
#include "core/EndGameChapter.h"
#include "core/EndGameLevel.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/match/ForbiddenDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "tests/screens/match/Coach.h"
#include "tests/screens/match/MatchScreenFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;

class LocalMatchFlowTest : public MatchScreenTest {
 protected:
  // The player's stones from the coach until the match ends.
  void PlayToTheEnd() {
    CChess* chess = CChess::Ins();
    for (int turn = 0; turn < 130 && chess->State != GameState::End; ++turn) {
      if (chess->NowSide() == CChess::gameInfo->MySide && !chess->Busy) {
        const auto [x, y] = CoachMove(*chess, 1);
        Place(x, y);
        ASSERT_EQ(chess->Pos->PieceBoard[x][y], 1) << x << ", " << y;
      }
      Run(0.6f);
    }
    ASSERT_EQ(chess->State, GameState::End) << chess->TotalMoves() << " moves, side " << chess->NowSide();
  }
};

TEST_F(LocalMatchFlowTest, FromTheChoiceToEachStrengthAndBackThroughTheResult) {
  const struct {
    int depth, rankScore;
  } opponents[] = {{1, 0}, {3, 1700}, {5, 8000}};
  OriPlugin::Security::EncryptedPrefs::SetBool("Forbidden", false);
  Match::LocalSelectBoard::Show();
  Run(0.1f);
  int wins = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Node("LocalSelectBoard"));
    Tap("Opponent" + std::to_string(i));
    Run(0.2f);
    ASSERT_TRUE(Match::GameBoard::Ins());
    const auto& info = CChess::gameInfo;
    EXPECT_EQ(info->Mode, GameMode::LocalAi);
    EXPECT_EQ(info->MySide, 0);
    EXPECT_EQ(info->AiDepth1, opponents[i].depth);
    EXPECT_EQ(info->OppPlayer->rScore, opponents[i].rankScore);
    EXPECT_EQ(info->OppPlayer->name, LocalizedUtil::t(i == 0 ? "LOCAL_SELECT_BOARD" : "LOCAL_SELECT_BOARD_" + std::to_string(i)));
    EXPECT_TRUE(Node("PlayerTop")) << "the opponent's card";

    const int coins = Player().Coin();
    const int counted = Counted("win");
    PlayToTheEnd();
    const bool won = CChess::Ins()->WinSide == 0;
    const bool drawn = CChess::Ins()->Result == GameResult::Draw;
    wins += won ? 1 : 0;
    Run(1.0f);  // the dialog appears after 0.8 s and counts up over 0.5 s
    ASSERT_TRUE(Node("LocalGameOverDialog"));
    EXPECT_TRUE(Node(won ? "LocalWin" : drawn ? "Draw" : "LocalLose"));
    EXPECT_EQ(Node("CoinAdd")->GetComponent<Engine::Text>()->text(), won ? "+100" : "+0");
    EXPECT_EQ(LastSound(), won ? "Win" : drawn ? "Draw" : "Lose");
    Run(2.0f);
    EXPECT_EQ(Player().Coin(), coins + (won ? 100 : 0)) << "the reward is added once";
    EXPECT_EQ(Counted("win"), counted + (won ? 1 : 0));

    Tap("CloseBtn");
    EXPECT_FALSE(Node("LocalGameOverDialog"));
    EXPECT_TRUE(Match::GameBoard::Ins()) << "the finished board stays";
    Tap("BackBtn");
    ASSERT_TRUE(Node("CommonDialog"));
    Tap("Confirm");
    Run(0.1f);
    EXPECT_FALSE(Match::GameBoard::Ins());
    EXPECT_EQ(Player().Coin(), coins + (won ? 100 : 0));
  }
  EXPECT_GE(wins, 1) << "the coach beats the easy computer at least";
}

TEST_F(LocalMatchFlowTest, ATwoPlayerGameEndsOnAForbiddenBlackStoneAndTheRuleExplainsItself) {
  OriPlugin::Security::EncryptedPrefs::SetBool("Forbidden", true);
  Match::LocalSelectBoard::Show();
  Run(0.1f);
  Tap("PvpBtn");
  Run(0.2f);
  ASSERT_TRUE(Match::GameBoard::Ins());
  EXPECT_EQ(CChess::gameInfo->Mode, GameMode::LocalPvp);
  EXPECT_FALSE(Node("HintBtn"));
  // Black makes two open threes at once with (7, 7).
  const std::pair<int, int> stones[] = {{5, 7}, {0, 0}, {6, 7}, {0, 2}, {7, 5}, {0, 4}, {7, 6}, {0, 6}, {7, 7}};
  for (const auto& [x, y] : stones) Place(x, y);
  CChess* chess = CChess::Ins();
  ASSERT_EQ(chess->State, GameState::End);
  EXPECT_EQ(chess->Result, GameResult::Foridden);
  EXPECT_EQ(chess->WinSide, 1);
  Run(1.0f);
  ASSERT_TRUE(Node("LocalGameOverDialog"));
  EXPECT_TRUE(Node("RedWin")) << "white's win";
  EXPECT_FALSE(Node("BlackWin"));
  EXPECT_EQ(Node("RedWin")->transform()->Find("Desc")->gameObject()->GetComponent<Engine::Text>()->text(),
            "Black played a forbidden point");
  EXPECT_EQ(LastSound(), "Lose") << "the own player holds black";
  EXPECT_EQ(Player().Coin(), 0);
  Tap("CloseBtn");

  // The rule's label: the tip at full colour, faded 1 s after a second later.
  Tap("ForbiddenLabel");
  Engine::GameObject* tip = Node("ForbiddenTip");
  ASSERT_TRUE(tip);
  Engine::Text* line = tip->GetComponent<Engine::Text>();
  Run(0.9f);
  EXPECT_FLOAT_EQ(line->color().a, 1);
  Tap("ForbiddenLabel");
  Run(1.5f);
  EXPECT_GT(line->color().a, 0.3f) << "a second tap starts the tip again";
  Run(1.0f);
  EXPECT_FLOAT_EQ(line->color().a, 0);

  Match::ForbiddenTipDialog::Show();
  Run(0.1f);
  ASSERT_TRUE(Node("ForbiddenTipDialog"));
  Tap("CloseBtn");
  EXPECT_FALSE(Node("ForbiddenTipDialog"));
  EXPECT_TRUE(Match::GameBoard::Ins());
}

TEST_F(LocalMatchFlowTest, TheHintIsPaidOnlyWhenTheRecordGivesAMove) {
  Player().SetCoin(1000);
  // Against the computer there is no record: refused before any question or coin.
  Match::LocalSelectBoard::Show();
  Run(0.1f);
  Tap("Opponent0");
  Run(0.2f);
  Match::GameBoard::Ins()->OnHintClick();
  Run(0.1f);
  EXPECT_TRUE(Toast(LocalizedUtil::t("GAME_BOARD_ON_HINT_CLICK_1")));
  EXPECT_FALSE(Node("CommonDialog"));
  EXPECT_EQ(Player().Coin(), 1000);
  EXPECT_EQ(Counted("hint"), 0);
  Match::GameBoard::Ins()->OnBackClick();
  Run(0.1f);
  Tap("Confirm");
  Run(0.1f);

  // An endgame level: the book's next stone for 200 coins.
  auto level = EndGameChapter::Load(1)->GetLevel(1);
  Match::GameBoard::Show(GameInfo::LocalEndGame(level, false), nullptr);
  Run(0.2f);
  ASSERT_TRUE(Node("HintBtn"));
  CChess* chess = CChess::Ins();
  const int before = chess->TotalMoves();
  const std::optional<int> bookMove = level->NextMove(chess);
  ASSERT_TRUE(bookMove);
  Tap("HintBtn");
  ASSERT_TRUE(Node("CommonDialog"));
  Tap("Confirm");
  Run(0.1f);
  EXPECT_EQ(Player().Coin(), 800);
  EXPECT_EQ(Counted("hint"), 1);
  ASSERT_GT(chess->TotalMoves(), before);
  EXPECT_EQ(chess->MoveList()[before], *bookMove);
  Run(1.5f);  // the book's reply

  // Off the book line the record gives nothing more: refused for free.
  level->IsOut = true;
  Tap("HintBtn");
  Run(0.1f);
  EXPECT_FALSE(Node("CommonDialog"));
  EXPECT_TRUE(Toast(LocalizedUtil::t("GAME_BOARD_ON_HINT_CLICK_1")));
  EXPECT_EQ(Player().Coin(), 800);
  EXPECT_EQ(Counted("hint"), 1);
}

}  // namespace
}  // namespace Gomoku::Test
