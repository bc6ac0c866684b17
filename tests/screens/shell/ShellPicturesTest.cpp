// The shell's screens drawn for real on a hidden window at both presets in
// every language: the dialog's panel in the middle over a darkened screen,
// the toast's band, the busy indicator's panel. The pictures go to the
// folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/DataFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/ChatListBoard.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/TabBtn.h"
#include "engine/ui/InputField.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/WaitTip.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;

constexpr Engine::Color kBackground{0.5f, 0.6f, 0.7f, 1};
const Engine::Color32 kPanel{38, 48, 61, 255};

struct Preset {
  const char* name;
  Engine::Vector2 design;
  int width, height;  // the window, half the design
};

class ShellPicturesTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    const char* kept = std::getenv("GOMOKU_PICTURES");
    folder_ = kept ? std::filesystem::path(kept) : temp_.Path();
  }

  ShellScene Open(const Preset& preset, LanguageEnum lang) {
    Engine::Runtime::Reset();
    client_ = std::make_unique<FakeClient>();
    Win().Resize(preset.width, preset.height);
    UseLanguage(lang);
    Engine::RectTransform* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = preset.design;
    scaler->Apply();
    Engine::RectTransform* background = MakeRect("Background", canvas, {0, 0});
    background->StretchOverParent();
    background->gameObject()->AddComponent<Engine::Image>()->SetColor(kBackground);
    return ShellScene::Build(canvas->gameObject());
  }

  Engine::Window::Picture Draw(const std::string& file, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Engine::Runtime::Tick(1.0f / 60);
    EXPECT_TRUE(Win().SaveScreenshot(folder_ / file)) << file;
    return Win().Capture();
  }

  std::unique_ptr<FakeClient> client_;
  TempDir temp_;
  std::filesystem::path folder_;
};

TEST_F(ShellPicturesTest, DialogsToastAndBusyIndicatorAtBothPresetsInEveryLanguage) {
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2, cy = preset.height / 2;
      Open(preset, lang);
      Shell::CommonDialog::Show(LocalizedUtil::t("ConnectDialog_Title_Text"), LocalizedUtil::t("MOD_NETWORK_START_4"),
                                LocalizedUtil::t("COMMON_DIALOG"), LocalizedUtil::t("MOD_NETWORK_START_2"), nullptr,
                                nullptr);
      auto picture = Draw("CommonDialog-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(cx, cy + 20), kPanel)) << tag;
      EXPECT_TRUE(Near(picture.At(4, 4), {51, 61, 71, 255}, 4)) << tag;  // the backdrop darkens the screen to 40 %

      Open(preset, lang);
      Shell::ConnectDialog::Show(nullptr);
      picture = Draw("ConnectDialog-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(cx, cy + 10), kPanel)) << tag;

      Open(preset, lang);
      Shell::CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_START_4"));
      picture = Draw("CommonTip-" + tag + ".png", 0.5f);
      EXPECT_TRUE(Near(picture.At(8, cy - 160), {128, 153, 178, 255}, 4)) << tag;  // beside the band
      EXPECT_TRUE(Near(picture.At(cx - 200, cy - 160 - 25), {28, 34, 39, 255}, 6)) << tag;  // the band, under the line

      Open(preset, lang);
      Shell::WaitTip::Show();
      picture = Draw("WaitTip-" + tag + ".png", 1.3f);
      EXPECT_TRUE(Near(picture.At(cx - 100, cy + 30), kPanel, 4)) << tag;
    }
  }
}

// The server's answers for the social pages' pictures: a few players and messages.
void AnswerSocialCalls(FakeNetworkModule& network) {
  static const std::map<std::string, std::string> kReplies = {
      {"Friend.GetFriendList", R"([{"id": 2, "name": "Ann 小安", "rScore": 1500, "status": true},
                                   {"id": 3, "name": "<b>Bob</b>", "nScore": 300}, {"id": 4, "name": "Nguyễn Văn Cường", "rScore": 900}])"},
      {"Friend.RedPoint", R"({"chat": 2, "friend": 1, "request": 3})"},
      {"Follow.GetList", R"([{"id": 2, "name": "Ann 小安", "status": true}, {"id": 4, "name": "Nguyễn Văn Cường"}])"},
      {"Follow.GetNewFollowCount", "[4]"},
      {"Friend.GetReqList", R"([{"id": 5, "name": "Đức", "rScore": 1200, "status": true}, {"id": 6, "name": "Émile"}])"},
      {"User.Find", R"([{"id": 7, "name": "Zoé", "rScore": 1100}])"},
      {"Friend.GetChatList", R"([{"id": 2, "name": "Ann 小安", "msg": {"time": 1767261600, "msg": "再来一局？"}},
                                 {"id": 3, "name": "<b>Bob</b>", "msg": {"time": 1767261000, "msg": "Good game 😀"}}])"},
      {"Friend.GetChatDetail", R"([{"time": 1767261600, "msg": "Hello! 你好"}, {"time": 1767261630, "msg": "Hi Ann 😀", "me": true},
                                   {"time": 1767261900, "msg": "<i>One more game?</i>"}])"},
  };
  for (size_t i = 0; i < network.calls.size(); ++i) {
    const auto found = kReplies.find(network.calls[i].action);
    const auto done = network.calls[i].onDone;
    if (done && found != kReplies.end()) {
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
      const auto open = [&](const std::function<void()>& show) {
        Open(preset, lang);
        client_->network.isLogin = true;
        client_->config.tvMode = std::string(preset.name) == "tv";
        show();
        for (int pass = 0; pass < 3; ++pass) {
          AnswerSocialCalls(client_->network);
          Engine::Runtime::Tick(1.0f / 60);
        }
      };
      open(Shell::FriendBoard::Show);
      auto picture = Draw("FriendBoard-" + tag + ".png", 0.2f);
      EXPECT_TRUE(Near(picture.At(cx, preset.height - 4), {28, 36, 46, 255}, 4)) << tag;  // the page

      open(Shell::FriendBoard::Show);
      Shell::FriendBoard::Ins()->tabSearch->SetActive(true);
      for (int pass = 0; pass < 3; ++pass) AnswerSocialCalls(client_->network);
      Shell::SearchPanel* panel = client_->config.tvMode ? static_cast<Shell::SearchPanel*>(Shell::FriendBoard::Ins()->searchNode_TV.Get())
                                                         : Shell::FriendBoard::Ins()->searchNode.Get();
      panel->editBox->SetText("Zoé");
      panel->OnSearchClick();
      for (int pass = 0; pass < 3; ++pass) AnswerSocialCalls(client_->network);
      Draw("FriendSearch-" + tag + ".png", 0.2f);

      open(Shell::ChatListBoard::Show);
      Shell::ChatListBoard::Ins()->OnEditClick();
      Draw("ChatListBoard-" + tag + ".png", 0.2f);

      open([] {
        PlayerInfo ann;
        ann.id = 2;
        ann.name = "Ann 小安";
        Shell::FriendChatBoard::Show(ann);
      });
      Draw("FriendChatBoard-" + tag + ".png", 0.5f);

      open(Shell::FollowBoard::Show);
      Draw("FollowBoard-" + tag + ".png", 0.2f);

      open([] { Shell::InformDialog::Show(2); });
      picture = Draw("InformDialog-" + tag + ".png", 0.2f);
      EXPECT_TRUE(Near(picture.At(cx, preset.height / 2 - 200), kPanel)) << tag;  // the dialog's panel
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
