// The shell's screens drawn for real on a hidden window at both presets in
// every language: the dialog's panel in the middle over a darkened screen,
// the toast's band, the busy indicator's panel, the main menu under the top
// panel, the settings, language and description dialogs. The pictures go to the
// folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "client/ClientConfig.h"
#include "client/IAPModule.h"
#include "core/services/PlayerInfo.h"
#include "framework/json/JObject.h"
#include "engine/DataFolders.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/qr/QRGenerator.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/ADDialog.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ChatListBoard.h"
#include "screens/shell/ChooseLangDialog.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/ChangeAvatarDialog.h"
#include "screens/shell/ChangeNickDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/IntroDialog.h"
#include "screens/shell/KBPassUI.h"
#include "screens/shell/KibuAdDialog.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/PostDialog.h"
#include "screens/shell/QRCodeDialog.h"
#include "screens/shell/RankDialog.h"
#include "screens/shell/RankListItem.h"
#include "screens/shell/RedeemCodeDialog.h"
#include "screens/shell/ReportDialog.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/ScoreRuleDialog.h"
#include "screens/shell/SettingDialog.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/StoreBoard.h"
#include "screens/shell/StoreDialog.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TopPanel.h"
#include "screens/shell/UserInfoDialog.h"
#include "screens/shell/WaitTip.h"
#include "screens/shell/WatchAdDialog.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/screens/shell/ScreenPictures.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;



// Each test walks two presets and five languages. For every picture it opens a scene, shows one
// screen, fills it by hand where live data would be needed, draws it and compares chosen pixels
// with known colours. Open has to come before the screen's own Show or Overlay, because those work
// on the menu of the scene just built, and the data goes in after the screen exists but before
// Draw.
class ShellPicturesTest : public ScreenPicturesTest {
 protected:
  // The base runs first, then the three component sets are registered. This must be finished
  // before a test body calls Open, since the screens are built from templates that use these
  // components.
  void SetUp() override {
    ScreenPicturesTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
  }

  ShellScene Open(const Preset& preset, LanguageEnum lang) { return OpenScene(preset, lang, true); }
};

// Ten passes, two presets by five languages, with four pictures in each. Open is called again
// before each one, so a dialog left open by the previous picture does not cover the next.
TEST_F(ShellPicturesTest, DialogsToastAndBusyIndicatorAtBothPresetsInEveryLanguage) {
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      // The tag names preset and language in the file names and failure messages, so the pictures
      // of different passes do not overwrite one another.
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      // The window's middle: 270, 480 on the phone and 480, 270 on TV. The pixels below are
      // offsets from it, with y counted upwards.
      const int cx = preset.width / 2, cy = preset.height / 2;
      Open(preset, lang);
      Shell::CommonDialog::Show(LocalizedUtil::t("ConnectDialog_Title_Text"), LocalizedUtil::t("MOD_NETWORK_START_4"),
                                LocalizedUtil::t("COMMON_DIALOG"), LocalizedUtil::t("MOD_NETWORK_START_2"), nullptr,
                                nullptr);
      auto picture = Draw("CommonDialog-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(cx, cy + 20), kPanel)) << tag;
      // The plain ground is 128, 153, 178. At 40 % that gives 51.2, 61.2, 71.2, hence 51, 61, 71
      // with a tolerance of 4. The point lies 4 pixels in from the lower left corner, well outside
      // the panel.
      EXPECT_TRUE(Near(picture.At(4, 4), {51, 61, 71, 255}, 4)) << tag;  // the backdrop darkens the screen to 40 %

      Open(preset, lang);
      Shell::ConnectDialog::Show(nullptr);
      picture = Draw("ConnectDialog-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(cx, cy + 10), kPanel)) << tag;

      Open(preset, lang);
      Shell::CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_START_4"));
      picture = Draw("CommonTip-" + tag + ".png", 0.5f);
      // The ground keeps its full colour here, unlike behind a dialog: a toast must not darken the
      // screen. On the phone the point is 8, 320 and on TV 8, 110.
      EXPECT_TRUE(Near(picture.At(8, cy - 160), {128, 153, 178, 255}, 4)) << tag;  // beside the band
      // This is the ground at about 22 %: 128, 153, 178 become 28.2, 33.7, 39.2. The sample sits
      // 25 pixels below the band's middle line so that it misses the letters.
      EXPECT_TRUE(Near(picture.At(cx - 200, cy - 160 - 25), {28, 34, 39, 255}, 6)) << tag;  // the band, under the line

      Open(preset, lang);
      Shell::WaitTip::Show();
      picture = Draw("WaitTip-" + tag + ".png", 1.3f);
      EXPECT_TRUE(Near(picture.At(cx - 100, cy + 30), kPanel, 4)) << tag;
    }
  }
}

// The menu's page over its background, as a player with some coins sees it
// once the free coins are due.
TEST_F(ShellPicturesTest, TheMainMenuUnderTheTopPanelAtBothPresetsInEveryLanguage) {
  // Sample points are given per preset, because the menu is laid out differently on an upright and
  // a wide window and one offset from the middle would not fit both.
  struct Spot {
    int x, y;  // from the lower left: on the first entry beside its text; in the top band
  };
  // Both tuples must have exactly the same type, or the braced list cannot be looped over. Both
  // band points lie 8 pixels below the top edge: 952 of 960 on the phone, 532 of 540 on TV.
  for (const auto& [preset, entry, band] :
       {std::tuple{Preset{"phone", {1080, 1920}, 540, 960}, Spot{60, 570}, Spot{330, 952}},
        std::tuple{Preset{"tv", {1920, 1080}, 960, 540}, Spot{270, 404}, Spot{740, 532}}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const ShellScene scene = Open(preset, lang);
      // The background goes under the menu's own parent, beside the menu and not inside it, so the
      // pages are drawn over it.
      Engine::Template::Load("UI/MainBG")->Instantiate(scene.menu->transform()->Parent())->transform()->SetSiblingIndex(1);  // over the plain ground
      Shell::MainBoard::Show();
      // Group is read after Show, which opens it. Item 0 carries the top panel and item 1 the main
      // board; a change in that order breaks the two lookups below.
      const auto& items = Shell::MainBoard::Group->Items();
      auto* panel = items.at(0).Instance()->GetComponent<Shell::TopPanel>();
      // The player and the coin count are written straight into the panel, so the picture does not
      // depend on what the fake client holds.
      auto lin = std::make_shared<PlayerInfo>();
      lin->name = "Lin 1024";
      lin->avatar = 3;
      panel->player->SetData(lin);
      panel->coinCountText->SetText("1280");
      items.at(1).Instance()->GetComponent<Shell::MainBoard>()->txtADTime->SetText(LocalizedUtil::t("FREE_COINS"));
      const auto picture = Draw("MainBoard-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(entry.x, entry.y), {56, 107, 158, 255}, 4)) << tag;
      EXPECT_TRUE(Near(picture.At(band.x, band.y), {26, 34, 44, 255}, 4)) << tag;
    }
  }
}

// The store's rows from pay orders, as the purchase module makes them.
class StorePictures {
 public:
  // iap_ is built from native_ and config_, and members are initialised in the order they are
  // declared, so those two must stay above iap_ in the class.
  StorePictures() : native_(nullptr), iap_(native_, config_, nullptr) {}

  // Makes a new list on each call: three products, then one empty row. The products are built with
  // iap_, so keep this object alive as long as its rows are in use.
  std::shared_ptr<SimpleDataList> Rows() {
    auto rows = std::make_shared<SimpleDataList>();
    for (const auto& [id, coins, cn, us, first] : {std::tuple{1, 600, 6.0f, 0.99f, true}, std::tuple{2, 3300, 30.0f, 4.99f, false},
                                                   std::tuple{3, 7000, 68.0f, 9.99f, false}}) {
      // For id 1 this gives payload [[1000,600]], img "coin1", firstPay true, usPrice 0.990000 and
      // cnPrice 6.000000, as std::to_string writes six decimals. The text is pieced together by
      // hand, so a new field needs its own comma and quotes.
      const std::string order = R"({"id":)" + std::to_string(id) + R"(,"name":"n","payload":[[1000,)" + std::to_string(coins) +
                                R"(]],"info":{"img":"coin)" + std::to_string(id) + R"(","firstPay":)" + (first ? "true" : "false") +
                                R"(},"usPrice":)" +
                                std::to_string(us) + R"(,"cnPrice":)" + std::to_string(cn) + R"(,"order":1})";
      rows->emplace_back(IAPProduct(iap_, OriPlugin::OriGameCenter::OriGamePayOrder(
                                              OriPlugin::Data::Json::JObject::Parse(order))));
    }
    rows->emplace_back(std::any());  // the free video row
    return rows;
  }

 private:
  NativeModule native_;
  ClientConfig config_;
  IAPModule iap_;
};

// The screen opened last is the last item of the top group; a backdrop such as UI/AlphaBG is
// listed before its dialog and so is not picked. Gives null when no group is open. Call it after
// the screen has been opened.
template <class T>
T* TopScreen() {
  const auto group = Shell::ModMenu::Ins()->TopGroup();
  return group ? group->Items().back().Instance()->GetComponent<T>() : nullptr;
}

// The store, gift-code, advert, report, QR and post dialogs: each dialog's
// panel in the middle, the store board's list on its page.
TEST_F(ShellPicturesTest, StoreAdvertAndReportDialogsAtBothPresetsInEveryLanguage) {
  // Declared before the openers, which capture it by reference and run later in the loops.
  StorePictures store;
  using Opener = std::function<void()>;
  // The openers are stored here and run inside the loops, after Open. Their texts are therefore
  // looked up in the language of the current pass, and the store's rows are made anew for each
  // picture.
  const std::vector<std::pair<std::string, Opener>> screens = {
      {"StoreDialog", [&] {
         // Opened through the menu rather than a Show call, then given its rows directly, so no
         // purchase data has to arrive first.
         Shell::ModMenu::Ins()->Overlay(Shell::StoreDialog::UINames, {});
         TopScreen<Shell::StoreDialog>()->Scroller->SetDatas(store.Rows());
       }},
      {"StoreBoard", [&] {
         Shell::ModMenu::Ins()->Cover({"UI/StoreBoard"}, false, {});
         TopScreen<Shell::StoreBoard>()->txtCoins->SetText("12500");
         TopScreen<Shell::StoreBoard>()->Scroller->SetDatas(store.Rows());
       }},
      {"RedeemCodeDialog", [] {
         Shell::RedeemCodeDialog::Show();
         TopScreen<Shell::RedeemCodeDialog>()->editBox->SetText("GIFT-2027");
       }},
      {"WatchAdDialog", [] {
         Shell::WatchAdDialog::Show(LocalizedUtil::t("POOR_COIN_TO_AD", 2500, 1, 3), LocalizedUtil::t("WatchAdDialog_Single"),
                                    LocalizedUtil::t("WatchAdDialog_Double"), nullptr, nullptr);
       }},
      {"KibuAdDialog", [] {
         // The reward callback is an empty one, as nobody finishes the advert here. The QR code is
         // made on the spot, and the image is enabled by hand after its texture is set.
         Shell::ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/KibuAdDialog"}, {Shell::KibuAdDialog::OnReward()});
         auto* dialog = TopScreen<Shell::KibuAdDialog>();
         dialog->QRCode->SetTexture(OriPlugin::QR::QRGenerator::EncodeString("https://kibu.example/ad?id=7"));
         dialog->QRCode->SetEnabled(true);
         dialog->goView->SetActive(false);
       }},
      {"ADDialog", [] { Shell::ADDialog::Show(); }},
      {"QRCodeDialog", [] { Shell::QRCodeDialog::Show("https://kibu.example/user/center?uid=7"); }},
      {"ReportDialog", [] {
         Shell::ReportDialog::Show();
         TopScreen<Shell::ReportDialog>()->editBox->SetText(LocalizedUtil::t("REPORT_DIALOG_ON_CONFIRM_CLICK_1"));
       }},
      {"PostDialog", [] {
         Shell::ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/PostDialog"}, {});
         TopScreen<Shell::PostDialog>()->postContentLabel->SetText(LocalizedUtil::t("MOD_NETWORK_START_4"));
       }},
      {"InformDialog", [] {
         Shell::InformDialog::Show(42);
         // One reason is ticked so that the picture shows both a chosen and an unchosen toggle.
         TopScreen<Shell::InformDialog>()->transform()->Find("Reasons/2")->gameObject()->GetComponent<Engine::Toggle>()->SetIsOn(true);
       }},
  };
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      for (const auto& [name, open] : screens) {
        // A new scene for each screen, not just for each language. Without it TopScreen and the
        // middle pixel could meet the screen before.
        Open(preset, lang);
        open();
        const auto picture = Draw(name + "-" + tag + ".png", 0.1f);
        const int cx = preset.width / 2, cy = preset.height / 2;
        // Every one covers the middle with its panel or its page, not the bare background.
        EXPECT_FALSE(Near(picture.At(cx, cy), {128, 153, 178, 255}, 6)) << name << " " << tag;
      }
    }
  }
}

TEST_F(ShellPicturesTest, ProfileAvatarGridAndNicknameAtBothPresetsInEveryLanguage) {
  // One profile serves both pictures: as it stands for another player, and copied with a changed
  // id, name and avatar for the player's own.
  const FullPlayerInfo other(OriPlugin::Data::Json::JObject::Parse(
      R"({"id": 9, "name": "Bob 棋手", "avatar": 9, "win": 31, "lose": 12, "draw": 2, "escape": 1, "rankIndex": 17,
          "fans": 128, "endGame": 42, "rScore": 1460, "nScore": 820, "status": true, "friend": true, "follow": false})"));
  using Opener = std::function<void()>;
  const std::vector<std::pair<std::string, Opener>> screens = {
      {"UserInfoDialog", [&] { Shell::ModMenu::Ins()->Overlay(Shell::UserInfoDialog::UINames, {other}); }},
      {"UserInfoDialogMine", [&] {
         FullPlayerInfo mine = other;
         // Takes the id the loop gives the signed-in player, 7, so that the profile shown is the
         // player's own. The opener reads player.me, which must be set before it runs.
         mine.id = client_->player.me->id;
         mine.name = "Ann";
         mine.avatar = 4;
         Shell::ModMenu::Ins()->Overlay(Shell::UserInfoDialog::UINames, {mine});
       }},
      {"ChangeAvatarDialog", [] { Shell::ChangeAvatarDialog::Show(); }},
      {"ChangeNickDialog", [] { Shell::ChangeNickDialog::Show("Ann 棋手"); }},
  };
  for (const Preset& preset : kPresets) {
    for (LanguageEnum lang : kLanguages) {
      for (const auto& [name, open] : screens) {
        Open(preset, lang);
        // Set after Open and before open(): the opener for the own profile dereferences player.me.
        client_->player.me = std::make_shared<PlayerInfo>();
        client_->player.me->id = 7;
        client_->player.me->avatar = 4;
        open();
        const auto picture = Draw(name + "-" + Tag(preset, lang) + ".png", 0.1f);
        EXPECT_FALSE(Near(picture.At(preset.width / 2, preset.height / 2), {128, 153, 178, 255}, 6)) << name;
      }
    }
  }
}

// Each dialog's panel, seen just inside its upper left corner (the window is
// half the design, so half of the panel's half size from the middle).
TEST_F(ShellPicturesTest, SettingsLanguageAndDescriptionAtBothPresetsInEveryLanguage) {
  // Show is kept as a plain function pointer, so a dialog can join this table only if its Show is
  // static and takes no arguments.
  struct Dialog {
    const char* name;
    void (*show)();
    int halfWidth, halfHeight;  // of the panel, in window pixels
  };
  const Dialog dialogs[] = {{"SettingDialog", Shell::SettingDialog::Show, 245, 250},
                            {"ChooseLangDialog", Shell::ChooseLangDialog::Show, 225, 225},
                            {"IntroDialog", Shell::IntroDialog::Show, 240, 250}};
  for (const Preset& preset : kPresets) {
    for (LanguageEnum lang : kLanguages) {
      for (const Dialog& dialog : dialogs) {
        Open(preset, lang);
        // Created between Open and show(), so that the audio manager already exists when a dialog
        // is built.
        Shell::AudioManager::Create();
        dialog.show();
        const std::string file = std::string(dialog.name) + "-" + Tag(preset, lang) + ".png";
        const auto picture = Draw(file, 0.1f);
        const int cx = preset.width / 2, cy = preset.height / 2;
        // Six pixels inside the panel's upper left corner. For SettingDialog on the phone that is
        // 270 - 245 + 6 = 31 and 480 + 250 - 6 = 724; on TV it is 241, 514. A panel of another
        // size or place fails here, where a look at the middle would still pass.
        EXPECT_TRUE(Near(picture.At(cx - dialog.halfWidth + 6, cy + dialog.halfHeight - 6), kPanel)) << file;
        EXPECT_TRUE(Near(picture.At(4, 4), {51, 61, 71, 255}, 4)) << file;  // the backdrop
      }
    }
  }
}

// The server's answers for the social pages' pictures: a few players and messages.
void AnswerSocialCalls(FakeNetworkModule& network) {
  // Replies are found by the action's name alone; the call's arguments are not looked at. A call
  // whose action is missing here keeps its callback and stays unanswered. The names mix scripts,
  // emoji and markup to show how the rows draw them.
  static const std::map<std::string, std::string> kReplies = {
      {"Friend.GetFriendList", R"([{"id": 2, "name": "Ann 小安", "avatar": 2, "rScore": 1500, "status": true},
                                   {"id": 3, "name": "<b>Bob</b>", "avatar": 7, "nScore": 300},
                                   {"id": 4, "name": "Nguyễn Văn Cường", "avatar": 11, "rScore": 900}])"},
      {"Friend.RedPoint", R"({"chat": 2, "friend": 1, "request": 3})"},
      {"Follow.GetList", R"([{"id": 2, "name": "Ann 小安", "avatar": 2, "status": true}, {"id": 4, "name": "Nguyễn Văn Cường", "avatar": 11}])"},
      {"Follow.GetNewFollowCount", "[4]"},
      {"Friend.GetReqList", R"([{"id": 5, "name": "Đức", "avatar": 5, "rScore": 1200, "status": true}, {"id": 6, "name": "Émile", "avatar": 14}])"},
      {"User.Find", R"([{"id": 7, "name": "Zoé", "avatar": 9, "rScore": 1100}])"},
      {"Friend.GetChatList", R"([{"id": 2, "name": "Ann 小安", "avatar": 2, "msg": {"time": 1767261600, "msg": "再来一局？"}},
                                 {"id": 3, "name": "<b>Bob</b>", "avatar": 7, "msg": {"time": 1767261000, "msg": "Good game 😀"}}])"},
      {"Friend.GetChatDetail", R"([{"time": 1767261600, "msg": "Hello! 你好"}, {"time": 1767261630, "msg": "Hi Ann 😀", "me": true},
                                   {"time": 1767261900, "msg": "<i>One more game?</i>"}])"},
  };
  // Loops by index and reads the size anew each time, because a callback may send further calls
  // and so lengthen the list while it is being walked. Such calls are answered in the same sweep.
  for (size_t i = 0; i < network.calls.size(); ++i) {
    const auto found = kReplies.find(network.calls[i].action);
    // A copy, not a reference: the entry is cleared below, and the list may move in memory while
    // the callback runs.
    const auto done = network.calls[i].onDone;
    if (done && found != kReplies.end()) {
      // Cleared before the callback runs, so a later sweep over the same list does not answer this
      // call twice.
      network.calls[i].onDone = nullptr;
      const auto reply = OriPlugin::Data::Json::JToken::Parse(found->second);
      // A bare number travels as the only item of an array here.
      const bool bare = reply.IsArray() && reply.Count() == 1 && reply[0].IsNumber();
      done(OriPlugin::RPC::RPCResp(nullptr, std::nullopt, bare ? reply[0] : reply));
    }
  }
}

TEST_F(ShellPicturesTest, SocialPagesAtBothPresetsInEveryLanguage) {
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2;
      // Login and TV mode are set between Open and show(), so the page already finds them when it
      // is built.
      const auto open = [&](const std::function<void()>& show) {
        Open(preset, lang);
        client_->network.isLogin = true;
        client_->config.tvMode = std::string(preset.name) == "tv";
        show();
        // Sweeps and frames alternate, so a call sent during one frame is answered in the next
        // pass. Three rounds cover requests that follow from earlier answers.
        for (int pass = 0; pass < 3; ++pass) {
          AnswerSocialCalls(client_->network);
          Engine::Runtime::Tick(1.0f / 60);
        }
      };
      open(Shell::FriendBoard::Show);
      auto picture = Draw("FriendBoard-" + tag + ".png", 0.2f);
      // Just under the top edge, where the page's own colour must have replaced the ground.
      EXPECT_TRUE(Near(picture.At(cx, preset.height - 4), {28, 36, 46, 255}, 4)) << tag;  // the page

      // The board is opened afresh, so the search picture starts from the same state as the one
      // before.
      open(Shell::FriendBoard::Show);
      Shell::FriendBoard::Ins()->tabSearch->SetActive(true);
      for (int pass = 0; pass < 3; ++pass) AnswerSocialCalls(client_->network);
      // Phone and TV have separate search nodes. The cast to the shared SearchPanel gives both
      // branches one type, so the steps below serve either.
      Shell::SearchPanel* panel = client_->config.tvMode ? static_cast<Shell::SearchPanel*>(Shell::FriendBoard::Ins()->searchNode_TV.Get())
                                                         : Shell::FriendBoard::Ins()->searchNode.Get();
      // The text goes in before the click that starts the search. The canned answer is Zoé
      // whatever is typed, as replies do not depend on the arguments.
      panel->editBox->SetText("Zoé");
      panel->OnSearchClick();
      for (int pass = 0; pass < 3; ++pass) AnswerSocialCalls(client_->network);
      // No pixel is compared for this picture or the ones after it in this test; they are there to
      // be looked at.
      Draw("FriendSearch-" + tag + ".png", 0.2f);

      open(Shell::ChatListBoard::Show);
      Shell::ChatListBoard::Ins()->OnEditClick();
      Draw("ChatListBoard-" + tag + ".png", 0.2f);

      // The player is set inside the opener because it has to happen after Open. The friend
      // carries id 2, like Ann in the canned lists, and the message marked "me" belongs to the
      // player set here.
      open([&] {
        client_->player.me = std::make_shared<PlayerInfo>();
        client_->player.me->avatar = 6;
        PlayerInfo ann;
        ann.id = 2;
        ann.name = "Ann 小安";
        ann.avatar = 2;
        Shell::FriendChatBoard::Show(ann);
      });
      Draw("FriendChatBoard-" + tag + ".png", 0.5f);

      open(Shell::FollowBoard::Show);
      Draw("FollowBoard-" + tag + ".png", 0.2f);
    }
  }
}

// The account-centre dialog's five pages, its panel seen just inside its
// upper left corner; on TV with the age notice under them.
TEST_F(ShellPicturesTest, AccountDialogPagesAtBothPresetsInEveryLanguage) {
  using Page = void (Shell::KBPassUI::*)();
  // Member function pointers, called on the dialog found after Show, so each page is reached
  // through the dialog's own method.
  const std::pair<const char*, Page> pages[] = {{"Login", &Shell::KBPassUI::ShowLogin},
                                                {"Register", &Shell::KBPassUI::ShowRegister},
                                                {"BindCard", &Shell::KBPassUI::ShowBindCard},
                                                {"FindPassword", &Shell::KBPassUI::DoFindPassword},
                                                {"UserAgreement", &Shell::KBPassUI::ShowUserAgreement}};
  for (const Preset& preset : kPresets) {
    for (LanguageEnum lang : kLanguages) {
      for (const auto& [name, show] : pages) {
        Open(preset, lang);
        Shell::KBPassUI::Show("app", nullptr, false);
        auto* dialog = TopScreen<Shell::KBPassUI>();
        // ASSERT rather than EXPECT: the lines below dereference the dialog, so the test has to
        // stop here if it is missing.
        ASSERT_NE(dialog, nullptr);
        // The fields are filled whichever page comes next, so this one block serves all five
        // pages.
        dialog->inpLoginUserName->SetText("player_one");
        dialog->inpLoginPassword->SetText("secret_pw");
        dialog->inpCardName->SetText("张三");
        (dialog->*show)();
        // Switched on after the page method has run, so that the page's own set-up cannot hide
        // them again.
        dialog->goFindPasswordButton->SetActive(true);  // as in a build for China
        dialog->goArgeementTip->SetActive(true);
        if (std::string(name) == "FindPassword")  // the TV's page; a phone opens the browser
          dialog->imgQRCode->SetTexture(OriPlugin::QR::QRGenerator::EncodeString("https://kibu.example/reset"));
        // Set both ways: shown on TV and hidden on the phone, whatever state the dialog opened in.
        dialog->txtTip->gameObject()->SetActive(std::string(preset.name) == "tv");
        const std::string file = std::string("KBPass") + name + "-" + Tag(preset, lang) + ".png";
        const auto picture = Draw(file, 0.1f);
        const int cx = preset.width / 2, cy = preset.height / 2;
        // The panel is 490 by 500 window pixels, so the point is 31, 724 on the phone and 241, 514
        // on TV.
        EXPECT_TRUE(Near(picture.At(cx - 245 + 6, cy + 250 - 6), kPanel)) << file;
      }
    }
  }
}

// The rankings with rows of every kind (crowned, numbered, the own row out
// of the ranks) and both rule lists, the panel seen inside its upper left
// corner over the darkened screen.
TEST_F(ShellPicturesTest, RankingsAndScoreRulesAtBothPresetsInEveryLanguage) {
  // Builds one ranking row, using index as both id and rank. The avatar stays within 1 to 15:
  // index 0 gives 1, index 6 gives 7. The name is put into the JSON unescaped, so it must not
  // contain quotes or backslashes.
  const auto row = [](int index, const std::string& name, int rScore, int win) {
    return OriPlugin::Data::Json::JObject::Parse(R"({"id":)" + std::to_string(index) + R"(,"name":")" + name +
                                                 R"(","avatar":)" + std::to_string(index % 15 + 1) + R"(,"rScore":)" + std::to_string(rScore) + R"(,"win":)" +
                                                 std::to_string(win) + R"(,"lose":4,"index":)" + std::to_string(index) + "}");
  };
  using Opener = std::function<void()>;
  const std::vector<std::pair<std::string, Opener>> screens = {
      {"RankDialog", [&] {
         Shell::ModMenu::Ins()->Overlay(Shell::RankDialog::UINames, {});
         auto* dialog = TopScreen<Shell::RankDialog>();
         // Type is static and not part of this dialog, so it is set before any row is filled.
         Shell::RankDialog::Type = Shell::RankDialog::ChessPower;
         auto rows = std::make_shared<SimpleDataList>();
         const char* names[] = {"棋圣", "Ann", "Nguyễn Văn An", "Бob", "Zoé", "小李飞刀"};
         // Six rows ranked 1 to 6, from 3000 points and 12 wins down to 1500 points and 7 wins,
         // enough to show crowned as well as numbered ranks.
         for (int i = 0; i < 6; ++i) rows->emplace_back(row(i + 1, names[i], 3000 - 300 * i, 12 - i));
         dialog->scroll->SetDatas(rows);
         dialog->loading->SetText(std::nullopt);
         // Index 0 stands for a player outside the ranks. This row is filled directly, apart from
         // the scrolling list.
         dialog->myRankListItem->Fill(Shell::RankItemData(row(0, "me", 640, 3)));
       }},
      {"ScoreRuleDialog-Rank", [] { Shell::ScoreRuleDialog::Show(1); }},
      {"ScoreRuleDialog-Score", [] { Shell::ScoreRuleDialog::Show(2); }},
  };
  for (const Preset& preset : kPresets) {
    for (LanguageEnum lang : kLanguages) {
      for (const auto& [name, open] : screens) {
        Open(preset, lang);
        open();
        const std::string file = name + "-" + Tag(preset, lang) + ".png";
        const auto picture = Draw(file, 0.1f);
        const int cx = preset.width / 2, cy = preset.height / 2;
        // All three panels share one size, 500 by 500 window pixels, so one point serves them: 26,
        // 724 on the phone and 236, 514 on TV.
        EXPECT_TRUE(Near(picture.At(cx - 250 + 6, cy + 250 - 6), kPanel)) << file;
      }
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
