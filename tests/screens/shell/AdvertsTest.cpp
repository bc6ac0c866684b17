// The advert widgets and dialogs on a started client against the scriptable
// host and the loopback house-advert service: the floating and the native
// advert following their widget, the reward choice's buttons on phones and
// TV, and the house-advert dialog's pictures, close button and reward.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/KibuAdInfo.h"
#include "engine/AtomicFile.h"
#include "engine/GameObject.h"
#include "engine/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/ADDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/KibuAdDialog.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/ShowFloatAD.h"
#include "screens/shell/ShowNativeAD.h"
#include "screens/shell/WatchAdDialog.h"
#include "tests/client/ServiceFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JArray;

// The advert tests register routes and count hits through these two constants, so a route and its
// count can't drift apart.
constexpr const char* kAdPath = "/api/Adv/get_adv";
constexpr const char* kRewardPath = "/api/Adv/get_adv_reward";

// Builds a canvas with the shell's menu for each test but leaves starting the client to the test,
// because options such as the TV mode have to be set before Started(). Widgets and dialogs then
// run on simulated time from Run(), and their effects are read from the host's recorded calls.
class AdvertsTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    menu = ShellScene::Build(canvas).menu;
    ClientUI::ShowKibuAdDialog = Shell::KibuAdDialog::Show;  // the seats set it before the fixture's recorder
  }
  void TearDown() override {
    // A test may not have started a client, so Ins() is checked for null. The client goes before
    // the base fixture is torn down, with one frame in between.
    if (Client* running = Client::Ins()) running->Destroy();
    Frames(1);
    // The option is static and would otherwise carry over into the next test.
    ClientConfig::TVModeOption.reset();
    ServiceTest::TearDown();
  }

  // Time moves in whole ticks of a sixtieth of a second, so the simulated time can pass the asked
  // one by up to a tick. Checks around a delay need margins wider than that.
  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Engine::Runtime::Tick(1.0f / 60);
  }
  // Counts from the start of the test and never resets, so expectations are running totals: a
  // second phase that adds nothing still expects 1.
  size_t Calls(const char* name) const { return host->CallsTo(IdOf(name)).size(); }
  // A widget of kind T over its own rectangle, enabled as it is made.
  template <class T>
  T* Widget() {
    Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Advert");
    // Adding the component to an active object would enable it before its rectangle is set.
    // Inactive, it gets its parent and rectAD first, and SetActive(true) then enables it complete.
    object->SetActive(false);
    object->transform()->SetParent(canvas->transform(), false);
    auto* widget = object->AddComponent<T>();
    // The cast holds because the object was created with a RectTransform as its transform.
    widget->rectAD = static_cast<Engine::RectTransform*>(object->transform());
    object->SetActive(true);
    return widget;
  }

  Engine::GameObject* canvas = nullptr;
  Shell::ModMenu* menu = nullptr;
};

// Brackets the delay: no call after 0.05 s, one after about 0.15 s in total. The delay may change
// within that window without breaking the test.
TEST_F(AdvertsTest, AFloatingAdvertShowsAMomentAfterItsWidgetIsEnabled) {
  Client* client = Started();
  auto* widget = Widget<Shell::ShowFloatAD>();
  Run(0.05f);
  EXPECT_EQ(Calls("showFloatAds"), 0u);
  Run(0.1f);
  ASSERT_EQ(Calls("showFloatAds"), 1u);
  // No tick runs before the next check, so the hide call has to come from the disabling itself and
  // not from a later frame.
  widget->SetEnabled(false);
  EXPECT_EQ(Calls("hideFloatAds"), 1u);
  // With adverts removed the advert module shows and hides none.
  client->Player->SetRemovedAD(true);
  widget->SetEnabled(true);
  Run(0.2f);
  widget->SetEnabled(false);
  EXPECT_EQ(Calls("showFloatAds"), 1u);
  EXPECT_EQ(Calls("hideFloatAds"), 1u);
}

// Disabling within the delay has to drop the pending show; 0.3 s more would be ample for a
// forgotten timer to fire.
TEST_F(AdvertsTest, AWidgetDisabledBeforeItsFloatingAdvertShowedShowsNone) {
  Started();
  auto* widget = Widget<Shell::ShowFloatAD>();
  Run(0.05f);
  widget->gameObject()->SetActive(false);
  Run(0.3f);
  EXPECT_EQ(Calls("showFloatAds"), 0u);
  // The hide call goes out even though nothing was shown yet.
  EXPECT_EQ(Calls("hideFloatAds"), 1u);
  // Enabling again starts a new delay, so the dropped show doesn't block a later one.
  widget->gameObject()->SetActive(true);
  Run(0.2f);
  EXPECT_EQ(Calls("showFloatAds"), 1u);
}

// Unlike the floating advert this one has no delay: the call is expected straight after the widget
// is made, without a tick.
TEST_F(AdvertsTest, ANativeAdvertFollowsItsWidgetUntilAdvertsAreRemoved) {
  Client* client = Started();
  auto* widget = Widget<Shell::ShowNativeAD>();
  ASSERT_EQ(Calls("showNativeAds"), 1u);
  const auto shown = host->CallsTo(IdOf("showNativeAds")).at(0);
  EXPECT_NE(std::get<std::string>(shown.args.at(1)).find('|'), std::string::npos);  // the rectangle's fractions
  widget->SetEnabled(false);
  EXPECT_EQ(Calls("hideNativeAds"), 1u);

  client->Player->SetRemovedAD(true);
  widget->SetEnabled(true);
  // Once adverts are removed, enabling the widget switches off its whole object. The totals stay
  // at 1, so that deactivation sends no further hide call.
  EXPECT_FALSE(widget->gameObject()->ActiveSelf());
  EXPECT_EQ(Calls("showNativeAds"), 1u);
  EXPECT_EQ(Calls("hideNativeAds"), 1u);
}

// One setup of the reward choice with the button states expected a frame after opening. The name
// becomes the suffix of the generated test.
struct ChoiceCase {
  const char* name;
  bool tv;
  const char* hideWindow;  // the house adverts' hide window
  bool confirmAtOnce, cancelShown;
};

// Takes only the parameter interface from gtest, since the fixture already brings in testing::Test
// and TestWithParam would add it a second time.
class WatchAdDialogTest : public AdvertsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WatchAdDialogTest, ThePlainGiftWaitsUnlessTheTvHasNoHouseAdvert) {
  const ChoiceCase& c = GetParam();
  // Set before Started(), while the hide window below can only be set afterwards because it is
  // reached through the running client.
  ClientConfig::TVModeOption = c.tv;
  Client* client = Started();
  client->Config->AdHideTime = JArray::OptParse(c.hideWindow, JArray(nullptr));
  int single = 0, twice = 0;
  // Show returns the function that closes this dialog. The two counters tell which button ran
  // which action.
  const auto close = Shell::WatchAdDialog::Show("Take <b>2500</b>", "Take it", "Double", [&] { ++single; }, [&] { ++twice; });
  Frames(1);
  auto* dialog = Top<Shell::WatchAdDialog>(menu);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->ContentText->text(), "Take <b>2500</b>");
  EXPECT_FALSE(dialog->ContentText->SupportRichText());
  EXPECT_EQ(dialog->BtnConfirm->gameObject()->ActiveSelf(), c.confirmAtOnce);
  EXPECT_EQ(dialog->BtnCancel->gameObject()->ActiveSelf(), c.cancelShown);
  // Passes the three-second wait of the cases that hide the confirm button at first. Where it was
  // visible at once, this checks that it stays.
  Run(3.1f);
  EXPECT_TRUE(dialog->BtnConfirm->gameObject()->ActiveSelf());
  dialog->BtnConfirm->Press();
  if (c.cancelShown) dialog->BtnCancel->Press();
  EXPECT_EQ(single, 1);
  EXPECT_EQ(twice, c.cancelShown ? 1 : 0);
  EXPECT_EQ(Top<Shell::WatchAdDialog>(menu), dialog);  // the buttons leave closing to the actions
  close();
  Frames(1);
  EXPECT_EQ(Top<Shell::WatchAdDialog>(menu), nullptr);
  close();  // already gone: nothing else closes
}

// The lambda turns the case's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presets, WatchAdDialogTest,
                         ::testing::Values(ChoiceCase{"Phone", false, "null", false, true},
                                           ChoiceCase{"TvWithHouseAdvert", true, "null", false, true},
                                           ChoiceCase{"TvWithout", true, "[[0,6],[0,24]]", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts the client in SetUp, unlike its base, and waits until an advert is loaded, so that Open()
// has one to show.
class KibuAdDialogTest : public AdvertsTest {
 protected:
  void SetUp() override {
    AdvertsTest::SetUp();
    const std::string png = Engine::AtomicFile::Read(std::filesystem::path(GOMOKU_RES_DIR) / "Qizi/Images/Flag.png").value();
    server.Route("/img/7.png", LocalHttpServer::Response{.body = png, .contentType = "image/png"});
    // The raw string stops inside the img value, and the loopback server's own address is joined
    // in before the closing quote and braces.
    server.Route(kAdPath, Json(R"({"code":1,"data":{"id":7,"type":2,"url":"https://kibu.example/ad","img":")" +
                               server.Url("/img/7.png") + R"("}})"));
    ClientConfig::TVModeOption = true;
    client = Started();
    client->Config->KibuAppID = "kibu-app";
    // The advert arrives asynchronously. If it never comes, the fatal failure here keeps gtest
    // from running the test body against a null advert.
    ASSERT_TRUE(PumpUntil([&] { return client->Ads->KibuAdInfo() != nullptr; }));
  }
  // Appends each answer to rewards in order and returns the dialog after one frame, or null if it
  // isn't on top.
  Shell::KibuAdDialog* Open() {
    Shell::KibuAdDialog::Show([this](bool granted) { rewards.push_back(granted); });
    Frames(1);
    return Top<Shell::KibuAdDialog>(menu);
  }

  Client* client = nullptr;
  std::vector<bool> rewards;
};

TEST_F(KibuAdDialogTest, TheDialogShowsThePictureAndTheQRCodeAndItsCloseButtonAfterThreeSeconds) {
  Shell::KibuAdDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->goView->ActiveSelf());
  EXPECT_FALSE(dialog->goInstall->ActiveSelf());
  // The picture is fetched separately, so it can come after the dialog has opened.
  ASSERT_TRUE(PumpUntil([&] { return dialog->img->Texture() != nullptr; }));
  EXPECT_EQ(dialog->QRCode->Texture(), client->Ads->KibuAdInfo()->QRCodeTexture);
  // The comparison above would also pass with two null textures; this check rules that out.
  EXPECT_TRUE(dialog->QRCode->Texture());
  EXPECT_FALSE(dialog->btnBack->gameObject()->ActiveSelf());
  Run(3.1f);
  EXPECT_TRUE(dialog->btnBack->gameObject()->ActiveSelf());
  // The count already includes the fetch made in SetUp, so the next advert is checked as one more
  // hit and not as an absolute number.
  const int fetched = server.Hits(kAdPath);
  dialog->btnBack->Press();
  Frames(1);
  EXPECT_EQ(Top<Shell::KibuAdDialog>(menu), nullptr);
  EXPECT_TRUE(rewards.empty());  // closing is no answer
  ASSERT_TRUE(PumpUntil([&] { return server.Hits(kAdPath) == fetched + 1; }));  // the next advert
}

TEST_F(KibuAdDialogTest, TheRewardIsClaimedOnceAndAFailedClaimKeepsTheDialog) {
  // An advert already rewarded asks nothing.
  const auto info = client->Ads->KibuAdInfo();
  // The dialog works on this same shared object, so setting the flag here steers what its button
  // does.
  info->IsRewarded = true;
  Shell::KibuAdDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->btnReward->Press();
  EXPECT_EQ(Tip(), "奖励已经领取过啦");
  // Gives a request wrongly begun by the press some frames to reach the server before the hits are
  // counted.
  Frames(5);
  EXPECT_EQ(server.Hits(kRewardPath), 0);
  EXPECT_TRUE(rewards.empty());

  info->IsRewarded = false;
  // Code 0 is a failed claim: the callback gets false, and the dialog stays open so that the same
  // button can try again.
  server.Route(kRewardPath, Json(R"({"code":0,"msg":"busy"})"));
  dialog->btnReward->Press();
  ASSERT_TRUE(PumpUntil([&] { return rewards.size() == 1; }));
  EXPECT_FALSE(rewards[0]);
  EXPECT_EQ(Top<Shell::KibuAdDialog>(menu), dialog);

  // Routing the same path again replaces the earlier answer. This claim is granted, which sets
  // IsRewarded and closes the dialog a frame later.
  server.Route(kRewardPath, Json(R"({"code":1,"data":{"reward":true}})"));
  dialog->btnReward->Press();
  ASSERT_TRUE(PumpUntil([&] { return rewards.size() == 2; }));
  EXPECT_TRUE(rewards[1]);
  EXPECT_TRUE(info->IsRewarded);
  Frames(1);
  EXPECT_EQ(Top<Shell::KibuAdDialog>(menu), nullptr);
}

TEST_F(AdvertsTest, TheNoticeDialogOpensAndCloses) {
  Started();
  Shell::ADDialog::Show();
  Frames(1);
  auto* dialog = Top<Shell::ADDialog>(menu);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->SmallNotice);
  dialog->BtnClose->Press();
  Frames(1);
  // Checks the menu's top group and not just the dialog, so nothing else may be left open either.
  EXPECT_EQ(menu->TopGroup(), nullptr);
}

}  // namespace
}  // namespace Gomoku::Test
