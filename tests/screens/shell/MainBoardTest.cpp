// The main menu, the top panel and the back key on the menu scene as the game
// loads it: the entries and their log-in gate, the countdown, the background
// under a cover, the feedback mark's spacing, the coin pulse, and the back
// key closing one group per release before it asks to quit.
#include "screens/shell/MainBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ClientConfig.h"
#include "core/services/PlayerInfo.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/GuideMobileDialog.h"
#include "screens/shell/LString.h"
#include "screens/shell/MainBGManager.h"
#include "screens/shell/QuitGameInAndorid.h"
#include "screens/shell/ScreenRoutes.h"
#include "screens/shell/SettingDialog.h"
#include "screens/shell/TopPanel.h"
#include "tests/screens/shell/MenuFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;

constexpr const char* kFeedback = "/api/feedback/redpoint";
constexpr int64_t kNewYear = 1'798'761'600;  // 2027-01-01

class MainBoardTest : public MenuSceneTest {
 protected:
  // Launch() comes last, so the menu loads with the feedback route answered and the clock at a
  // known time.
  void SetUp() override {
    MenuSceneTest::SetUp();
    server.Route(kFeedback, Json(R"({"P":true})"));
    clock_->SetUnixMilliseconds(kNewYear * 1000);
    Launch();
  }

  // The component on the object at path under the menu's own page.
  template <class T>
  static T* OnMenu(const std::string& path) {
    // Searches the menu's own group, not the top one, so it also works while something covers the
    // menu. An empty path means the item's root. An item without the path or the component is
    // passed over, and null comes back when none fits.
    for (const OriUI::UIItem& item : MainBoard::Group->Items()) {
      Engine::Transform* root = item.Instance()->transform();
      Engine::Transform* found = path.empty() ? root : root->Find(path);
      if (T* component = found ? found->gameObject()->GetComponent<T>() : nullptr) return component;
    }
    return nullptr;
  }
  template <class T>
  static T* OnTop() {
    // Looks at the roots of the top group's items only, not at their children, and so tells which
    // dialog is in front.
    for (const OriUI::UIItem& item : ModMenu::Ins()->TopGroup()->Items())
      if (T* component = item.Instance()->GetComponent<T>()) return component;
    return nullptr;
  }
  static void ReleaseBack() {
    // Press and release both happen before the one frame that follows, so that frame sees a
    // complete stroke of the key.
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    Frames(1);
  }
  static void Run(float seconds) {
    // The small slack keeps float rounding from adding a step: 0.15 s gives 9 ticks of 1/60 s, not
    // 10.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Engine::Runtime::Tick(1.0f / 60);
  }
  static std::string Toast() { return Shell::CommonTip::Ins() ? Shell::CommonTip::Ins()->Content->text() : ""; }
  static void CoverAndReturn() {
    // A frame after each move lets the menu notice that it was covered and then that it is back,
    // which is what the tests of resuming rely on.
    CoverTheMenu();
    Frames(1);
    BackToTheMenu();
    Frames(1);
  }
};

TEST_F(MainBoardTest, EachEntryOpensItsScreenBehindTheLogInGateWhereItNeedsOneOrTellsItIsComing) {
  enum class Opens { Gate, Coming, Settings };  // the match screens are the match module's routes
  struct Case {
    const char* entry;
    Opens opens;
  };
  const std::string coming = LocalizedUtil::t(Shell::LString::SCREEN_COMING);
  for (const Case& c : {Case{"Online", Opens::Gate}, Case{"Friend", Opens::Gate}, Case{"Follow", Opens::Gate},
                        Case{"Book", Opens::Gate}, Case{"FreeCoins", Opens::Gate}, Case{"Store", Opens::Gate},
                        Case{"LocalGame", Opens::Coming}, Case{"EndGame", Opens::Coming},
                        Case{"Setting", Opens::Settings}}) {
    // The coming toast of one entry would otherwise still be there when the next is checked.
    if (Shell::CommonTip::Ins()) Shell::CommonTip::Ins()->Content->SetText("");
    auto* button = OnMenu<Engine::Button>(std::string("Entries/") + c.entry);
    ASSERT_TRUE(button) << c.entry;
    button->Press();
    Frames(1);
    switch (c.opens) {
      case Opens::Gate:
        EXPECT_TRUE(OnTop<Shell::ConnectDialog>()) << c.entry;
        EXPECT_EQ(Toast(), "") << c.entry;
        // The opened dialog has to go before the next entry is pressed. The coming case opens
        // nothing, so it has nothing to close.
        BackToTheMenu();
        break;
      case Opens::Settings:
        EXPECT_TRUE(OnTop<Shell::SettingDialog>()) << c.entry;
        EXPECT_EQ(Toast(), "") << c.entry;
        BackToTheMenu();
        break;
      case Opens::Coming:
        EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group) << c.entry;
        EXPECT_EQ(Toast(), coming) << c.entry;
    }
  }
  // No such route is registered at this point, which is why LocalGame gave the coming toast above.
  // Once a route is added, the same press runs it.
  EXPECT_FALSE(Shell::ScreenRoutes::Exists("LocalSelectBoard"));
  EXPECT_TRUE(Shell::ScreenRoutes::Exists("GuideMobileDialog"));
  Shell::ScreenRoutes::Register("LocalSelectBoard", [] { Shell::CommonTip::Show("local choice"); });
  OnMenu<Engine::Button>("Entries/LocalGame")->Press();
  Frames(1);
  EXPECT_EQ(Toast(), "local choice") << "a registered route serves the entry";
  // Replaces the lambda in the static registry, so that later tests do not find this test's route.
  Shell::ScreenRoutes::Register("LocalSelectBoard", nullptr);
}

TEST_F(MainBoardTest, TheFreeCoinsLabelCountsDownInMinutesAndSecondsThenOffersTheCoins) {
  // Minutes are padded to two digits but never turned into hours: 65 s is 1 minute and 5 seconds,
  // shown as 01:05, while 6000 s is 100 minutes, shown as 100:00.
  for (const auto& [seconds, text] : {std::pair<int64_t, const char*>{65, "01:05"}, {600, "10:00"}, {0, "00:00"},
                                      {6000, "100:00"}, {59, "00:59"}})
    EXPECT_EQ(MainBoard::FormatToMinSecond(seconds), text) << seconds;
  auto* label = OnMenu<Engine::Text>("Entries/FreeCoins/Text");
  ASSERT_TRUE(label);
  // A new player's next free coins are due now: 00:00, a second later offered.
  EXPECT_EQ(label->text(), "00:00");
  // Slightly more than a second, so that a label changing once a second has changed by the time it
  // is read.
  Run(1.05f);
  EXPECT_EQ(label->text(), "Free Coins");
  Client::Ins()->Player->SetNextWatchADTimeStamp(Engine::Time::UnixSeconds() + 100);
  Run(1.05f);
  // Of the 100 s, one or two whole seconds may have gone depending on where the step falls: 99
  // left reads 01:39, 98 left reads 01:38.
  EXPECT_TRUE(label->text() == "01:39" || label->text() == "01:38") << label->text();
  Client::Ins()->Player->SetNextWatchADTimeStamp(Engine::Time::UnixSeconds() - 1);
  Run(1.05f);
  EXPECT_EQ(label->text(), "Free Coins");
}

TEST_F(MainBoardTest, TheBackgroundDimsUnderACoveringPageButNotUnderADialog) {
  Shell::MainBGManager* background = Shell::MainBGManager::Ins();
  ASSERT_TRUE(background);
  const auto alpha = [&] { return background->flower->color().a; };
  // The dialog opens above the menu within its page and leaves the background bright. It is closed
  // again before the covering page opens, so the dimming can only come from that page.
  Shell::CommonDialog::Alert("over the menu", nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(alpha(), 1);
  ModMenu::Ins()->Back(true);
  CoverTheMenu();
  Frames(1);
  EXPECT_FLOAT_EQ(alpha(), Shell::MainBGManager::kCoveredAlpha);
  EXPECT_FLOAT_EQ(background->word->color().a, Shell::MainBGManager::kCoveredAlpha);
  // Being covered also switches off the objects listed in hide; the first stands for the list
  // here.
  EXPECT_FALSE(background->hide.front()->ActiveSelf());
  EXPECT_FALSE(MainBoard::InMainBoard);
  BackToTheMenu();
  Frames(1);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_TRUE(background->hide.front()->ActiveSelf());
  EXPECT_TRUE(MainBoard::InMainBoard);
}

// A player who never logged in is not asked for; then one ask per 1801 s of
// one menu, and the top panel shows the answer when it is resumed.
TEST_F(MainBoardTest, TheFeedbackMarkIsAskedForAtMostOnceInHalfAnHourAndShownByTheTopPanel) {
  EXPECT_EQ(server.Hits(kFeedback), 0);
  auto me = std::make_shared<PlayerInfo>();
  me->id = 7;
  Client::Ins()->Player->SetMe(me);
  // Setting the player sends nothing by itself here: the ask goes out once the menu is covered and
  // shown again.
  CoverAndReturn();
  ASSERT_TRUE(PumpUntil([&] { return MainBoard::showFeedbackPoint; }));
  EXPECT_EQ(server.Hits(kFeedback), 1);
  auto* mark = OnMenu<Shell::TopPanel>("")->redPoint.Get();
  EXPECT_FALSE(mark->ActiveSelf());  // shown on the panel's next resume
  // Stays just below the limit, so this return shows the mark from the first answer without asking
  // again. The jump of 1801 s further down is added to this one, making about 3600 s since the
  // ask, well past the limit.
  clock_->SetUnixMilliseconds((Engine::Time::UnixSeconds() + 1799) * 1000);
  CoverAndReturn();
  EXPECT_TRUE(mark->ActiveSelf());
  // Gives an unwanted second request time to arrive before the count is checked.
  Frames(20);
  EXPECT_EQ(server.Hits(kFeedback), 1);
  clock_->SetUnixMilliseconds((Engine::Time::UnixSeconds() + 1801) * 1000);
  CoverAndReturn();
  EXPECT_TRUE(PumpUntil([&] { return server.Hits(kFeedback) == 2; }));
}

TEST_F(MainBoardTest, ACoinChangePulsesTheCountOnlyWhileThePanelShows) {
  auto* count = OnMenu<Engine::Text>("Coin/Count");
  ASSERT_TRUE(count);
  PlayerModule* player = Client::Ins()->Player;
  player->SetCoin(player->Coin() + 5);
  // The number changes within SetCoin itself, before any frame runs; only the pulse needs time.
  EXPECT_EQ(count->text(), std::to_string(player->Coin()));
  // Catches the pulse midway, when the count is enlarged. After 0.45 s in all, the scale must be
  // exactly 1 again.
  Run(0.15f);
  EXPECT_GT(count->transform()->LocalScale().x, 1.2f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(count->transform()->LocalScale().x, 1);

  CoverTheMenu();
  Frames(1);
  player->SetCoin(player->Coin() + 5);
  // Under a cover the number is still kept up to date, but no pulse starts, and none may be made
  // up for when the menu returns.
  EXPECT_EQ(count->text(), std::to_string(player->Coin()));
  BackToTheMenu();
  Run(0.15f);
  EXPECT_FLOAT_EQ(count->transform()->LocalScale().x, 1);
}

// One release closes one group: the top dialog, then the next; the release
// that uncovered the menu does not ask to quit, the next one does.
TEST_F(MainBoardTest, EachBackKeyReleaseClosesOnlyTheTopGroupAndTheMenuAsksBeforeQuitting) {
  Shell::GuideMobileDialog::Show();
  Shell::GuideMobileDialog::Show();
  const auto groups = [] { return ModMenu::Ins()->Pages.back()->Groups.size(); };
  // The menu's own group and the two dialogs make three, all in one page.
  ASSERT_EQ(groups(), 3u);
  ReleaseBack();
  EXPECT_EQ(groups(), 2u);
  ReleaseBack();
  EXPECT_EQ(groups(), 1u);
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);  // no question yet
  Frames(1);
  ReleaseBack();
  auto* question = OnTop<Shell::CommonDialog>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->ContentText->text(), LocalizedUtil::t(Shell::LString::Quit_Game));
  ReleaseBack();  // the question is open: the key does nothing more
  // The same pointer shows that the first question is still in front: the key neither closed it
  // nor put a second one on top.
  EXPECT_EQ(OnTop<Shell::CommonDialog>(), question);
  question->BtnCancel->onClick.Invoke();
  Frames(2);
  // Cancelling only closes the question. The next release must ask anew, and the quit is requested
  // only on confirming.
  EXPECT_FALSE(Engine::Application::QuitRequested());
  ReleaseBack();
  question = OnTop<Shell::CommonDialog>();
  ASSERT_TRUE(question);
  question->BtnConfirm->onClick.Invoke();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(MainBoardTest, WhereTheHostHandlesQuittingTheBackKeyQuitsThroughItWithoutAsking) {
  // With the host handling the quit, one release makes exactly one call to it, and the menu stays
  // on top because no question is opened.
  Client::Ins()->Config->SupportQuit = true;
  Frames(1);
  ReleaseBack();
  EXPECT_EQ(host->CallsTo(IdOf("quit")).size(), 1u);
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);
}

TEST_F(MainBoardTest, TheHouseAdvertEntriesStayHiddenOnAPhone) {
  // The entries are part of the scene and merely switched off, so OnMenu still finds them.
  EXPECT_FALSE(OnMenu<Engine::Button>("Entries/GuideMobile")->gameObject()->ActiveSelf());
  EXPECT_FALSE(OnMenu<Engine::Button>("Entries/StoreAD")->gameObject()->ActiveSelf());
}

// In TV mode the remote reaches the entries: OK on the focused one opens it.
TEST_F(MainBoardTest, OnTvTheRemoteFocusesAnEntryAndOkOpensIt) {
  // SetUp has already launched the menu in phone mode. The client is destroyed and given a frame
  // to go before the option changes, and the second launch then comes up in TV mode.
  Client::Ins()->Destroy();
  Frames(1);
  ClientConfig::TVModeOption = true;
  Launch();
  Frames(5);
  const std::string coming = LocalizedUtil::t(Shell::LString::SCREEN_COMING);
  Engine::Input::PressKey(Engine::KeyCode::Return);
  Engine::Input::ReleaseKey(Engine::KeyCode::Return);
  Frames(2);
  // Either result proves that OK reached an entry; the test does not fix which entry has the focus
  // first.
  EXPECT_TRUE(OnTop<Shell::ConnectDialog>() || Toast() == coming);
}

}  // namespace
}  // namespace Gomoku::Test
