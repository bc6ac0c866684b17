// The local match screens drawn for real on a hidden window at both presets
// in every language: the local choice under the top panel, a game in
// progress, a finished game with its five highlighted, the local result
// dialog, the forbidden-move tip page and a replay with its steps. The
// pictures go to the folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/CChess.h"
#include "core/CChessRecord.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "engine/DataFolders.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/ForbiddenDialog.h"
#include "screens/match/GameBoard.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/WatchBoard.h"
#include "screens/match/WatchChatPanel.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/TopPanel.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/screens/shell/ScreenPictures.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;

const Engine::Color32 kRoom{33, 43, 54, 255};   // the match screens' background
const Engine::Color32 kPanel{38, 48, 61, 255};  // the dialogs' panels
const Engine::Color32 kBand{24, 30, 40, 255};   // the top panel's band

// Each test walks both presets and five languages, opens a fresh scene for each group of pictures
// and brings the screen into a state worth drawing. A few pixels and states are checked; the rest
// is left to whoever looks at the pictures.
class MatchPicturesTest : public ScreenPicturesTest {
 protected:
  void SetUp() override {
    ScreenPicturesTest::SetUp();
    // What the screens save goes to this test's own temporary folder instead of the real data of
    // the machine.
    Engine::DataFolders::SetWritableData(data_.Path());
    // The component types are registered before a test opens its first scene, so that the screens'
    // templates can be built from them.
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
  }
  void TearDown() override {
    // The game info is static, so it would otherwise carry the last picture's game into the next
    // test.
    CChess::gameInfo.reset();
    OffscreenWindowTest::TearDown();
  }

  // Starts a picture from a known state: a new scene, a fixed random seed so that random choices
  // repeat from run to run, and a new player object. Changes to the player, such as an id, have to
  // come after this call because it replaces the object.
  void Open(const Preset& preset, LanguageEnum lang) {
    OpenScene(preset, lang, false);
    Engine::Random::Shared().Seed(3);
    client_->player.me = std::make_shared<PlayerInfo>();
    client_->player.me->name = "Lan";
    client_->player.me->rScore = 1200;
  }

  // Lays the stones in the order given through the board's own click, so the colours alternate
  // from whichever side is to move. No frame runs between them.
  static void Stones(std::initializer_list<std::pair<int, int>> points) {
    for (const auto& [x, y] : points) CChess::Ins()->OnBoardClick(x, y, false);
  }

  TempDir data_;
};

TEST_F(MatchPicturesTest, LocalScreensAtBothPresetsInEveryLanguage) {
  // The screens are laid out at full size and drawn at half of it: 1080 x 1920 becomes a picture
  // of 540 x 960. Pixel checks use the picture's size.
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2, cy = preset.height / 2;
      Open(preset, lang);
      Match::LocalSelectBoard::Show();
      auto* panel = Shell::ModMenu::Ins()->gameObject()->GetComponentInChildren<Shell::TopPanel>();
      ASSERT_TRUE(panel) << tag;
      // Fixed texts, so the panel does not depend on a real account.
      panel->player->nickname->SetText("Lan");
      panel->coinCountText->SetText("1280");
      auto picture = Draw("LocalSelectBoard-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(4, cy), kRoom, 4)) << tag;  // beside the cards, above the back bar
      // Rows of the picture count from the bottom, so height - 15 lies just under the upper edge,
      // inside the top panel.
      EXPECT_TRUE(Near(picture.At(cx + 40, preset.height - 15), kBand, 4)) << tag << ": the top panel in sight";

      Open(preset, lang);
      auto opponent = std::make_shared<PlayerInfo>();
      opponent->name = OriPlugin::Localization::LocalizedUtil::t("LOCAL_SELECT_BOARD_1");
      opponent->rScore = 1700;
      Match::GameBoard::Show(GameInfo::LocalAi(3, opponent), nullptr);
      for (const auto& [x, y] : {std::pair{7, 7}, {6, 8}, {8, 6}}) {
        // One frame before each click and 70 after it, about 1.2 s, give the computer time to
        // answer before the player's next stone.
        Engine::Runtime::Tick(1.0f / 60);
        CChess::Ins()->OnBoardClick(x, y, false);
        for (int i = 0; i < 70; ++i) Engine::Runtime::Tick(1.0f / 60);
      }
      Draw("GameBoard-ai-" + tag + ".png", 0.3f);

      Open(preset, lang);
      Match::GameBoard::Show(GameInfo::LocalPvp(), nullptr);
      Engine::Runtime::Tick(1.0f / 60);
      // Four stones each, so black is to move next. Black holds (6, 7), (7, 7) and (8, 7), with
      // white on (9, 7) closing that end.
      Stones({{7, 7}, {8, 8}, {6, 7}, {6, 6}, {8, 7}, {9, 7}, {5, 8}, {9, 9}});
      picture = Draw("GameBoard-" + tag + ".png", 0.5f);
      EXPECT_FALSE(Near(picture.At(cx, cy), kRoom, 10)) << tag << ": the board fills the middle";

      // Black adds (5, 7) and (4, 7) around white's (10, 10), which gives x = 4 to 8 on y = 7.
      // White's stone on (9, 7) keeps the line at exactly five.
      Stones({{5, 7}, {10, 10}, {4, 7}});  // black's five along row 7
      ASSERT_EQ(CChess::Ins()->State, GameState::End) << tag;
      // The result dialog comes up with a delay and then counts up its coins, so the picture waits
      // until both are over.
      picture = Draw("LocalGameOverDialog-" + tag + ".png", 1.5f);
      EXPECT_TRUE(Near(picture.At(cx, cy), kPanel, 4)) << tag << ": the result panel";

      Match::LocalGameOverDialog* dialog = nullptr;
      // Keeps the last dialog found under the menu. With none there the pointer stays null and the
      // assertion stops the test before it is used.
      for (auto* d : Shell::ModMenu::Ins()->gameObject()->GetComponentsInChildren<Match::LocalGameOverDialog>())
        dialog = d;
      ASSERT_TRUE(dialog) << tag;
      // Closing the dialog leaves the finished board on the screen, which uncovers the five stones
      // for the next picture.
      dialog->OnCloseClick();
      Draw("GameBoard-five-" + tag + ".png", 0.3f);

      Match::ForbiddenTipDialog::Show();
      Draw("ForbiddenTipDialog-" + tag + ".png", 0.1f);

      // A replay three moves in, with its controls and move count.
      Open(preset, lang);
      const std::vector<int> moves = {7 * 256 + 7, 8 * 256 + 8, 6 * 256 + 7, 9 * 256 + 9, 5 * 256 + 7};
      Match::GameBoard::Show(GameInfo::ViewRecord(std::make_shared<CChessRecord>("255", moves, GameResult::Draw, -1),
                                                  nullptr, nullptr, false),
                             nullptr);
      Engine::Runtime::Tick(1.0f / 60);
      // Three of the five moves are laid, so the replay stands in the middle with moves left in
      // both directions.
      for (int i = 0; i < 3; ++i) CChess::Ins()->NextMove();
      Draw("GameBoard-replay-" + tag + ".png", 0.3f);
    }
  }
}


// A running coin desk with both clocks and the opponent's chat, the desk
// panel of a desk waiting for its opponent, and the online result.
TEST_F(MatchPicturesTest, OnlineScreensAtBothPresetsInEveryLanguage) {
  // Moves are x * 256 + y: 1799 is (7, 7) and 1801 is (7, 9). Black has (7, 7), (7, 8) and (7, 9)
  // against two white stones, so after five moves side 1, the opponent, is to play.
  const std::string running = R"({"id": 4, "state": 2, "mode": 1, "watcher": 3, "recordID": 9,
    "myPlayer": {"id": 7, "name": "Lan", "avatar": 1, "rScore": 1200, "nScore": 640, "side": 0, "online": true, "timeUsed": 95, "stepUsed": 4000},
    "oppPlayer": {"id": 8, "name": "Minh", "avatar": 2, "rScore": 1350, "nScore": 900, "side": 1, "online": true, "timeUsed": 120, "stepUsed": 0},
    "moveList": [1799, 2056, 1800, 1543, 1801]})";
  // State 1 with no oppPlayer at all: the second seat is still empty.
  const std::string waiting = R"({"id": 5, "state": 1, "mode": 1, "watcher": 0,
    "myPlayer": {"id": 7, "name": "Lan", "avatar": 1, "rScore": 1200, "nScore": 640, "side": 0, "ready": true}})";
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2, cy = preset.height / 2;
      Open(preset, lang);
      // Parsed anew for each picture, so no desk carries over what an earlier screen did to it.
      auto desk = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(running));
      Match::GameBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
      Engine::Runtime::Tick(1.0f / 60);
      ASSERT_EQ(CChess::Ins()->State, GameState::Playing) << tag;
      Match::GameBoard::Ins()->playerInfoItemTop->ShowChatById(1);
      Draw("GameBoard-online-" + tag + ".png", 0.3f);

      // Nothing plays this desk to its end, so the result and the winner are set by hand before
      // the dialog is opened.
      CChess::Ins()->Result = GameResult::Mate;
      CChess::Ins()->WinSide = 0;
      Match::OnlineGameOverDialog::Show({16, -16}, 2000, 0);
      auto picture = Draw("OnlineGameOverDialog-" + tag + ".png", 1.0f);
      EXPECT_TRUE(Near(picture.At(cx, cy), kPanel, 4)) << tag << ": the result panel";

      Open(preset, lang);
      desk = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(waiting));
      Match::GameBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
      // Switched on directly, so the picture shows the ready timer without an event to start it.
      Match::GameBoard::Ins()->playerInfoItemTop->SetReadyTimer(true);
      Draw("GameBoard-desk-" + tag + ".png", 0.3f);
    }
  }
}

// The spectator screen on a running desk with the spectators' chat and the
// game's end line, and on a desk still waiting for its second player.
TEST_F(MatchPicturesTest, SpectatorScreensAtBothPresetsInEveryLanguage) {
  // The user, id 7, is neither of the two players here. Six moves are on the board, so side 0 is
  // to play, which on this desk is oppPlayer and not myPlayer.
  const std::string running = R"({"id": 4, "state": 2, "mode": 2, "watcher": 12, "recordID": 9,
    "myPlayer": {"id": 8, "name": "Minh", "avatar": 2, "rScore": 1350, "nScore": 900, "side": 1, "online": true, "timeUsed": 120, "stepUsed": 4000},
    "oppPlayer": {"id": 9, "name": "Camille", "avatar": 3, "rScore": 1200, "nScore": 640, "side": 0, "online": false, "timeUsed": 95, "stepUsed": 0},
    "moveList": [1799, 2056, 1800, 1543, 1801, 2057]})";
  // Here myPlayer carries a side and nothing else, which is how the empty seat looks to a
  // spectator.
  const std::string waiting = R"({"id": 5, "state": 1, "mode": 2, "watcher": 1,
    "myPlayer": {"side": 1}, "oppPlayer": {"id": 9, "name": "Camille", "avatar": 3, "nScore": 640, "side": 0, "ready": true, "online": true}})";
  using OriPlugin::Data::Json::JObject;
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      Open(preset, lang);
      // Matches the id in the third chat message below, so that one line comes from the user and
      // the others from strangers.
      client_->player.me->id = 7;
      auto desk = std::make_shared<DeskInfo>(JObject::Parse(running));
      Match::WatchBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
      Engine::Runtime::Tick(1.0f / 60);
      Match::WatchBoard* screen = Match::WatchBoard::Ins();
      ASSERT_TRUE(screen) << tag;
      ASSERT_EQ(CChess::Ins()->State, GameState::Playing) << tag;
      auto* chat = screen->gameObject()->GetComponentInChildren<Match::WatchChatPanel>();
      ASSERT_TRUE(chat) << tag;
      // The three messages bring Vietnamese accents, Chinese characters and markup typed by a user
      // into the same chat, so each picture shows how all of them are drawn.
      chat->ShowMessage(JObject::Parse(R"({"user": {"id": 11, "avatar": 4, "name": "Bảo"}, "msg": "Trắng đi hay quá!"})"));
      chat->ShowMessage(JObject::Parse(R"({"user": {"id": 12, "avatar": 5, "name": "小林"}, "msg": "黑棋要小心了"})"));
      chat->ShowMessage(JObject::Parse(R"({"user": {"id": 7, "avatar": 1, "name": "Lan"}, "msg": "Good game <b>both</b>"})"));
      screen->playerInfoItemTop->ShowChatById(2);
      Draw("WatchBoard-" + tag + ".png", 0.5f);

      // State, result and winner are set before the event goes out, so that listeners reading the
      // board find a finished game.
      CChess::Ins()->State = GameState::End;
      CChess::Ins()->Result = GameResult::Mate;
      CChess::Ins()->WinSide = 1;
      // The numbers travel inside a std::any, which gives its value back only for the exact type,
      // so the list is spelled out as std::vector<int>.
      CChess::EvtGameEnd.Trigger({std::any(std::vector<int>{-16, 16})});
      Draw("WatchBoard-end-" + tag + ".png", 0.5f);

      Open(preset, lang);
      desk = std::make_shared<DeskInfo>(JObject::Parse(waiting));
      Match::WatchBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
      Draw("WatchBoard-desk-" + tag + ".png", 0.3f);
      // With one player missing the desk panel has to be in sight. This is checked in code because
      // the picture alone would not make the test fail.
      EXPECT_TRUE(Match::WatchBoard::Ins()->onlinePanel->gameObject()->ActiveSelf()) << tag;
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
