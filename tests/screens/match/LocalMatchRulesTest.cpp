// The game screen's rules around local play: the entry advert's day stamp,
// an endgame level solved along its book line with its reward once and the
// next level, the computer opening as black, the back key, a failing
// game-end listener, the result texts, the forbidden-move explanation and
// a replay stepped forward and back.
#include <stdexcept>

#include "core/CChessRecord.h"
#include "core/CChessUtil.h"
#include "core/EndGameChapter.h"
#include "core/EndGameLevel.h"
#include "core/services/ClientEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/match/FlagAction.h"
#include "screens/match/ForbiddenDialog.h"
#include "screens/match/GameOverItem.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "screens/match/ShowByMode.h"
#include "screens/shell/DateTimeUtil.h"
#include "tests/screens/match/MatchScreenFixture.h"
#include "ui/stack/UIMod.h"
#include "ui/util/UiGrey.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;

// Adds to the screen fixture what several rules need: a reading of the adverts asked for so far,
// the way out of a game through its question, and a player who follows an endgame's book.
class LocalMatchRulesTest : public MatchScreenTest {
 protected:
  // The count grows over the whole test, so a test takes a reading first and compares against it
  // instead of expecting a fixed number.
  size_t Interstitials() const { return host->CallsTo(IdOf("showInterAds")).size(); }
  // Needs an open game screen. The back click raises the question, one frame lets it appear so
  // that Confirm can be tapped, and the last 0.1 s lets the screen close.
  void Leave() {
    Match::GameBoard::Ins()->OnBackClick();
    Run(kFrame);
    Tap("Confirm");
    Run(0.1f);
  }
  // The player's stones along the book line, the book's replies between them.
  void SolveAlongTheBook(EndGameLevel& level) {
    // The loop ends when the state is no longer Playing, or after 30 turns so that a game that
    // fails to finish cannot hang the run. A failed ASSERT returns from this helper alone and the
    // caller goes on, which is why callers check the outcome themselves.
    CChess* chess = CChess::Ins();
    for (int turn = 0; turn < 30 && chess->State == GameState::Playing; ++turn) {
      const std::optional<int> mv = level.NextMove(chess);
      ASSERT_TRUE(mv) << "the line goes on to the end";
      // A square holds x in its low four bits and y above them: square 135 is 8 * 16 + 7, so the
      // stone goes to (7, 8).
      const int sq = CChessUtil::MV2SQ(*mv);
      Place(sq & 15, sq >> 4);
      // Leaves time for the book's reply, so that the next turn asks for a move with the player to
      // play again.
      Run(1.2f);
    }
  }
};

// Three games on one day: the first finds no stamp for today and writes it, the second finds it
// and shows the advert, and the third finds it too but with the adverts switched off.
TEST_F(LocalMatchRulesTest, TheFirstLocalGameOfADayOnlyRecordsTheDayTheNextShowsTheAdvert) {
  Client::Ins()->Config->ShowStartAds = true;
  const size_t before = Interstitials();
  Match::GameBoard::Show(GameInfo::LocalAi(1, nullptr), nullptr);
  Run(0.1f);
  EXPECT_EQ(Interstitials(), before);
  EXPECT_EQ(Player().LastEnterAIGameTime(), Shell::DateTimeUtil::ToNightStamp());
  Leave();  // the leave shows its own advert
  const size_t second = Interstitials();
  // A two-player game follows the one against the computer, so both kinds of local game must share
  // the same day stamp for the count to rise.
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.1f);
  EXPECT_EQ(Interstitials(), second + 1);
  Leave();

  // The stamp is already today's at this point, which leaves the switch as the one reason for no
  // advert. The reading is taken after the leave so that the leave's own advert does not count.
  Client::Ins()->Config->ShowStartAds = false;
  const size_t third = Interstitials();
  Match::GameBoard::Show(GameInfo::LocalAi(1, nullptr), nullptr);
  Run(0.1f);
  EXPECT_EQ(Interstitials(), third) << "the switch is off";
}

// The first solve pays 100 coins and moves the chapter from level 1 to level 2. Solving level 1
// again must leave the coins, and the count of wins, as they were.
TEST_F(LocalMatchRulesTest, ALevelSolvedAlongItsBookPaysOnceAndLeadsToTheNext) {
  auto chapter = EndGameChapter::Load(1);
  auto level = chapter->GetLevel(1);
  Match::GameBoard::Show(GameInfo::LocalEndGame(level, false), nullptr);
  Run(0.2f);
  EXPECT_EQ(Node("LevelName")->GetComponent<Engine::Text>()->text(), level->DisplayName());
  SolveAlongTheBook(*level);
  ASSERT_EQ(CChess::Ins()->WinSide, 0);
  Run(1.5f);
  ASSERT_TRUE(Node("LocalGameOverDialog"));
  EXPECT_TRUE(Node("LocalWin"));
  EXPECT_TRUE(Node("NextBtn"));
  EXPECT_FALSE(Node("RestartBtn"));
  auto* dialog = Node("LocalGameOverDialog")->GetComponent<Match::LocalGameOverDialog>();
  EXPECT_FALSE(dialog->backBtn->ActiveSelf()) << "not opened from a share";
  EXPECT_TRUE(dialog->IsNextbtnShow());
  EXPECT_FALSE(dialog->IsBackBtnShow());
  EXPECT_TRUE(Node("NextLevelBtn")) << "the game screen's own next button";
  EXPECT_EQ(Node("CoinAdd")->GetComponent<Engine::Text>()->text(), "+100");
  EXPECT_EQ(Player().Coin(), 100);
  EXPECT_EQ(chapter->CurrentIndex(), 2);

  Tap("NextBtn");
  // The next level is put in place during the fade, not at the tap, so the record and the level
  // name are read after it has run.
  Run(1.0f);  // under the black fade
  auto next = chapter->GetLevel(2);
  EXPECT_EQ(CChess::gameInfo->Record->FEN, next->FEN);
  EXPECT_EQ(Node("LevelName")->GetComponent<Engine::Text>()->text(), next->DisplayName());
  EXPECT_FALSE(Node("LocalGameOverDialog"));

  // The first level once more: solved again, no reward.
  CChess::gameInfo->Record = level;
  // The screen has moved on to level 2 by now. The restart has to come after the record is put
  // back, or the book of level 1 would be followed on the wrong position.
  CChess::Ins()->Restart();
  SolveAlongTheBook(*level);
  Run(1.5f);
  EXPECT_EQ(Node("CoinAdd")->GetComponent<Engine::Text>()->text(), "+0");
  EXPECT_EQ(Player().Coin(), 100);
  EXPECT_EQ(Counted("win"), 1);
}

// With AiFirst set the sides swap: the player gets side 1, and the computer's strength goes into
// the depth of side 0.
TEST_F(LocalMatchRulesTest, WithTheComputerFirstItOpensAsBlack) {
  OriPlugin::Security::EncryptedPrefs::SetBool("AiFirst", true);
  Match::LocalSelectBoard::Show();
  Run(0.1f);
  Tap("Opponent2");
  // Long enough for the screen to open and the computer to lay its first stone, with no tap from
  // the player.
  Run(1.2f);
  EXPECT_EQ(CChess::gameInfo->MySide, 1);
  EXPECT_EQ(CChess::gameInfo->AiDepth0, 5);
  ASSERT_EQ(CChess::Ins()->TotalMoves(), 1);
  EXPECT_EQ(CChess::Ins()->Pos->PieceBoard[7][7], 1);
  EXPECT_TRUE(Node("White")) << "the own card shows white";
}

TEST_F(LocalMatchRulesTest, TheBackKeyAsksOnceAndALeaveQuestionIsNotAskedTwice) {
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.1f);
  // Press and release get a frame each, so the key is seen going down and coming up, and the
  // second press further on counts as a new one.
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  Run(kFrame);
  Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
  Run(kFrame);
  ASSERT_TRUE(Node("CommonDialog"));
  EXPECT_TRUE(Match::GameBoard::Ins()->isShowDialog);
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  Run(kFrame);
  Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
  Run(kFrame);
  // A second question would put its own backdrop and card on the group and make four items.
  EXPECT_EQ(Shell::ModMenu::Ins()->TopGroup()->Items().size(), 2u) << "one question: its backdrop and its card";
  Tap("Cancel");
  EXPECT_FALSE(Node("CommonDialog"));
  EXPECT_FALSE(Match::GameBoard::Ins()->isShowDialog);
  EXPECT_TRUE(Match::GameBoard::Ins());
}

// The result dialog's template missing makes the game screen's end fail; the
// listeners after it still hear the end.
TEST_F(LocalMatchRulesTest, AFailingGameEndListenerDoesNotStopTheLaterOnes) {
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.1f);
  int heard = 0;
  // Registered after the screen was shown, so this listener stands behind the screen's own in the
  // event's list and is reached after that one has failed.
  const auto id = CChess::EvtGameEnd.Register([&](const ClientEvent&, const ClientEvent::Args&) { ++heard; });
  // The result dialog alone gets an empty template. Other names pass through to the usual lookup,
  // so the rest of the screen works as before.
  OriUI::UIMod<>::SetTemplateLoader([](std::string_view name) {
    return name == "UI/LocalGameOverDialog" ? OriUI::UITemplate{} : OriUI::UIMod<>::GetTemplate(name);
  });
  // Black takes (0, 0) to (4, 0) and white answers beside it on y = 1. The ninth stone makes
  // black's five while white has four, so the game ends exactly there.
  for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}}) Place(x, y);
  // Loader and event are static and outlive this test. The listener also holds a reference to the
  // local count, so it has to be removed before the function returns.
  OriUI::UIMod<>::SetTemplateLoader(nullptr);
  CChess::EvtGameEnd.Remove(id);
  EXPECT_EQ(CChess::Ins()->State, GameState::End);
  EXPECT_EQ(heard, 1);
}

// A five names the winner, while timeout, giving up, leaving and a forbidden stone name the other
// side: Timeout with winner 0 reads as white running out of time. A draw needs no side and has its
// text even with -1.
TEST_F(LocalMatchRulesTest, ResultTextsNameTheSidesAndAnUnknownSideGivesNone) {
  const struct {
    GameResult result;
    int winSide;
    std::string text;
  } cases[] = {
      {GameResult::Mate, 0, "Black made five in a row"},
      {GameResult::Mate, 1, "White made five in a row"},
      {GameResult::Draw, -1, LocalizedUtil::t("GAME_OVER_ITEM_ON_ENABLE_1")},
      {GameResult::Timeout, 0, "White ran out of time"},
      {GameResult::GiveUp, 1, "Black gave up"},
      {GameResult::Leave, 0, "White left the game"},
      {GameResult::Foridden, 1, "Black played a forbidden point"},
      {GameResult::Mate, -1, ""},
      {GameResult::Timeout, 7, ""},
      {GameResult::GiveUp, -1, ""},
      {GameResult::None, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Match::GameOverItem::ResultText(c.result, c.winSide), c.text) << static_cast<int>(c.result) << " " << c.winSide;
}

TEST_F(LocalMatchRulesTest, TheForbiddenExplanationsToggleStopsItForTheRun) {
  Match::ForbiddenDialog::Show();
  Run(0.1f);
  auto* toggle = Node("ToggleTip")->GetComponent<Engine::Toggle>();
  // The toggle shows the opposite of Defines::ForbiddenTip: off while the explanation is still
  // wanted, on once it is stopped. The flag lives outside the dialog, so the second dialog can
  // start from it.
  EXPECT_FALSE(toggle->IsOn());
  Tap("ToggleTip");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_FALSE(Defines::ForbiddenTip);
  Tap("CloseBtn");
  EXPECT_FALSE(Node("ForbiddenDialog"));
  Match::ForbiddenDialog::Show();
  Run(0.1f);
  EXPECT_TRUE(Node("ToggleTip")->GetComponent<Engine::Toggle>()->IsOn()) << "shown as switched off";
}

TEST_F(LocalMatchRulesTest, TheLastStoneMarkerBlinksAndThenStandsWhite) {
  Engine::GameObject* marker = Engine::GameObject::Create<Engine::RectTransform>("Flag");
  // Switched off while the parts are added, so that the blink starts at the activation below, with
  // the image already there to colour.
  marker->SetActive(false);
  auto* image = marker->AddComponent<Engine::Image>();
  marker->AddComponent<Match::FlagAction>();
  marker->SetActive(true);
  Run(0.2f);
  EXPECT_LT(image->color().a, 0.75f);
  marker->SetActive(false);
  marker->SetActive(true);  // shown again: the blink restarts
  // Times count from the second activation: after 1.0 s the marker is still blinking, after 2.1 s
  // it has finished and stands fully opaque.
  Run(1.0f);
  EXPECT_LT(image->color().a, 1.0f);
  Run(1.1f);
  EXPECT_EQ(image->color().a, 1.0f);
  EXPECT_EQ(image->color().r, 1.0f);
}

TEST_F(LocalMatchRulesTest, TheVideoPaysOnlyAWatchedAnswerAndTheReplayClearsTheBoard) {
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.1f);
  for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}}) Place(x, y);
  Run(1.5f);
  ASSERT_TRUE(Node("BlackWin"));
  auto* dialog = Node("LocalGameOverDialog")->GetComponent<Match::LocalGameOverDialog>();
  // The advert's answer is handed to the dialog directly. An empty answer pays nothing and leaves
  // the button usable, so the player can try again.
  dialog->OnLocalVideoPlayFinish({});
  EXPECT_EQ(Player().Coin(), 0) << "no Status, no coins";
  EXPECT_TRUE(dialog->adBtn->Interactable());
  OriPlugin::Data::Json::JObject watched;
  watched.Set("Status", true);
  dialog->OnLocalVideoPlayFinish(watched);
  EXPECT_EQ(Player().Coin(), Defines::WatchLocalCoin);
  EXPECT_EQ(Counted("AD_Local"), 1);
  // The paid button goes dead, so one result cannot be paid a second time by tapping it again.
  EXPECT_FALSE(dialog->adBtn->Interactable());

  // From the result dialog the restart comes without a question, as the game is already over.
  Tap("RestartBtn");
  Run(0.1f);
  EXPECT_FALSE(Node("LocalGameOverDialog"));
  EXPECT_EQ(CChess::Ins()->TotalMoves(), 0);
  EXPECT_EQ(CChess::Ins()->State, GameState::Playing);
}

TEST_F(LocalMatchRulesTest, TheMenusRestartAsksAndRestartsUnderTheBlack) {
  Match::GameBoard::Show(GameInfo::LocalAi(1, nullptr), nullptr);
  Run(0.1f);
  Place(7, 7);
  Run(1.2f);
  // The player's stone and the computer's reply, which gives the restart something to clear.
  ASSERT_EQ(CChess::Ins()->TotalMoves(), 2);
  EXPECT_FALSE(Node("MenuBox"));
  Tap("MenuBtn");
  Run(kFrame);
  ASSERT_TRUE(Node("MenuBox"));
  EXPECT_FALSE(Node("GiveUpBtn")) << "online only";
  Tap("RestartBtn");
  ASSERT_TRUE(Node("CommonDialog"));
  Tap("Confirm");
  // No time runs between the tap and this check, so the old stones must still be there. They go
  // during the 0.7 s that follow.
  EXPECT_EQ(CChess::Ins()->TotalMoves(), 2) << "not before the screen is black";
  Run(0.7f);
  EXPECT_EQ(CChess::Ins()->TotalMoves(), 0);
}

TEST_F(LocalMatchRulesTest, TheGameScreenTakesTheOtherPlacementWhenTheScreenTurns) {
  Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
  Run(0.1f);
  // These pointers are read again after each turn of the screen, so the same nodes have to be
  // moved and resized, not built anew.
  auto* back = static_cast<Engine::RectTransform*>(Node("BackBtn")->transform());
  auto* area = static_cast<Engine::RectTransform*>(Node("BoardArea")->transform());
  EXPECT_EQ(back->SizeDelta(), (Engine::Vector2{180, 110}));
  EXPECT_FLOAT_EQ(area->rect().width, 1080);
  // Changing the size of the canvas above the menu stands for turning the device.
  auto* canvas = static_cast<Engine::RectTransform*>(Shell::ModMenu::Ins()->transform()->Parent());
  canvas->SetSizeDelta({1920, 1080});
  Run(0.1f);
  EXPECT_EQ(back->SizeDelta(), (Engine::Vector2{220, 110}));
  EXPECT_EQ(back->AnchorMin(), (Engine::Vector2{0, 1}));
  EXPECT_FLOAT_EQ(area->rect().width, 1040);
  EXPECT_FLOAT_EQ(area->rect().height, 1040);
  const Engine::Vector3 scale = CChess::Ins()->transform()->LocalScale();
  // The board is 780 units wide before scaling, so an area of 1040 gives 1040 / 780, about 1.33,
  // on both axes.
  EXPECT_FLOAT_EQ(scale.x, 1040.0f / 780);
  EXPECT_FLOAT_EQ(scale.y, scale.x) << "the board stays square";
  canvas->SetSizeDelta({1080, 1920});
  Run(0.1f);
  EXPECT_EQ(back->SizeDelta(), (Engine::Vector2{180, 110}));
  EXPECT_EQ(back->AnchoredPosition(), (Engine::Vector2{110, -80}));
}

// The replay's step buttons on the game screen, tapped where they stand:
// forward lays the record's stones in turn, back lifts the last one, and
// back at the start changes nothing.
TEST_F(LocalMatchRulesTest, AReplaySteppedForwardAndBackShowsItsStonesAndCount) {
  // A move is x * 256 + y: 8 * 256 + 8 = 2056 gives x = 2056 >> 8 = 8 and y = 2056 & 15 = 8.
  const std::vector<int> moves = {7 * 256 + 7, 8 * 256 + 8, 6 * 256 + 7, 9 * 256 + 9, 5 * 256 + 7};
  Match::GameBoard::Show(
      GameInfo::ViewRecord(std::make_shared<CChessRecord>("255", moves, GameResult::Draw, -1), nullptr, nullptr, false),
      nullptr);
  Run(0.1f);
  CChess* chess = CChess::Ins();
  ASSERT_TRUE(chess);
  const auto label = [&] { return Node("StepNumLabel")->GetComponent<Engine::Text>()->text(); };
  const std::string prefix = LocalizedUtil::t("STEP_NUM_LABEL_REFRESH");
  // Taking taps and looking grey are separate states, so a button counts as usable when it takes
  // taps and its picture is not greyed.
  const auto usable = [&](const char* name) {
    return Node(name)->GetComponent<Engine::Button>()->IsInteractable() &&
           !OriUI::UiGrey::IsGrey(Node(name)->GetComponent<Engine::Image>());
  };
  // The stones of the record's first n moves and nothing else.
  const auto showsFirst = [&](size_t n) {
    // The count catches stones that should have been lifted, the loop below catches wrong points
    // or colours. Even moves are black (1), odd ones white (-1).
    int stones = 0;
    for (const auto& column : chess->Pos->PieceBoard)
      for (int point : column) stones += point != 0;
    bool laid = stones == static_cast<int>(n);
    for (size_t i = 0; i < n; ++i) laid = laid && chess->Pos->PieceBoard[moves[i] >> 8][moves[i] & 15] == (i % 2 ? -1 : 1);
    return laid;
  };
  const GameState state = chess->State;
  ASSERT_TRUE(Node("StepBackBtn"));
  EXPECT_FALSE(usable("StepBackBtn"));
  EXPECT_TRUE(usable("StepBtn"));

  Tap("StepBackBtn");  // at the start: nothing to lift
  EXPECT_EQ(chess->TotalMoves(), 0);
  EXPECT_TRUE(showsFirst(0));
  EXPECT_EQ(label(), prefix + "0/5");

  for (int i = 0; i < 3; ++i) Tap("StepBtn");
  EXPECT_TRUE(showsFirst(3));
  EXPECT_EQ(label(), prefix + "3/5");
  EXPECT_TRUE(usable("StepBackBtn"));

  Tap("StepBackBtn");
  EXPECT_EQ(chess->TotalMoves(), 2);
  EXPECT_TRUE(showsFirst(2));
  EXPECT_EQ(label(), prefix + "2/5");
  // Two more steps back lift (8, 8) and (7, 7), and the board is empty again.
  Tap("StepBackBtn");
  Tap("StepBackBtn");
  EXPECT_TRUE(showsFirst(0));
  EXPECT_EQ(label(), prefix + "0/5");
  EXPECT_FALSE(usable("StepBackBtn"));
  Tap("StepBackBtn");
  EXPECT_TRUE(showsFirst(0));
  EXPECT_EQ(chess->State, state) << "the replay goes on";

  // Five taps lay the whole record. The sixth must change neither the board nor the count, which
  // stays at 5/5.
  for (int i = 0; i < 6; ++i) Tap("StepBtn");  // one more than the record holds
  EXPECT_TRUE(showsFirst(5));
  EXPECT_EQ(label(), prefix + "5/5");
  EXPECT_FALSE(usable("StepBtn"));
  Tap("StepBackBtn");
  EXPECT_TRUE(showsFirst(4));
  EXPECT_EQ(label(), prefix + "4/5");
}

TEST_F(LocalMatchRulesTest, ShowByModeShowsItsTargetsByTheCurrentMode) {
  for (GameMode mode : {GameMode::LocalAi, GameMode::LocalPvp, GameMode::OnlinePvp, GameMode::ViewRecord}) {
    // A game info of some kind has to exist first. Its mode is then overwritten, since the rule is
    // tested on the mode alone.
    CChess::gameInfo = mode == GameMode::LocalPvp ? GameInfo::LocalPvp() : GameInfo::LocalAi(1, nullptr);
    CChess::gameInfo->Mode = mode;
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    // The rule is set up while its holder is inactive and takes effect on activation, so modes and
    // targets must be filled in before that.
    holder->SetActive(false);
    auto* rule = holder->AddComponent<Match::ShowByMode>();
    rule->Modes = {GameMode::OnlinePvp};
    // With Show false the listed modes hide the targets: hidden for OnlinePvp, shown for the other
    // three. The holder itself stays active either way.
    rule->Show = false;
    rule->Targets = {target};
    holder->SetActive(true);
    EXPECT_EQ(target->ActiveSelf(), mode != GameMode::OnlinePvp) << static_cast<int>(mode);
    EXPECT_TRUE(holder->ActiveSelf());
  }
}

}  // namespace
}  // namespace Gomoku::Test
