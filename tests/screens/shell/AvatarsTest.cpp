// Avatars by number and by address against a loopback HTTP service (cached,
// failed, refused, too large, for a cell already destroyed), the avatar grid
// and the nickname dialog on the game's own templates with the link faked.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/Avatar.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/ChangeAvatarDialog.h"
#include "screens/shell/ChangeNickDialog.h"
#include "screens/shell/CommonTip.h"
#include "tests/screens/shell/AvatarFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/support/LocalHttpServer.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;
using Shell::AvatarManager;

// Runs the avatar code against a loopback server with a quick picture, a slow one, a text and an
// oversized body. The base fixture empties both avatar caches around each test, so hits and cache
// entries belong to the current test alone. Dialog tests use the faked link instead, where
// Answer() settles the newest call.
class AvatarsTest : public AvatarFixture {
 protected:
  AvatarsTest() : AvatarFixture(7) {}

  void SetUp() override {
    AvatarFixture::SetUp();
    server.Route("/a.png", AvatarPicture());
    // The delay leaves a test time to act, such as destroying a cell, while the download is still
    // under way.
    server.Route("/slow.png", AvatarPicture(std::chrono::milliseconds(300)));
    // Succeeds as a request, so the failure has to be noticed from the content and not from the
    // status.
    server.Route("/text", {200, "not a picture", "text/plain"});
    // One byte over the limit, although status and content type look like a picture's.
    server.Route("/huge", {200, std::string(AvatarManager::kMaxBytes + 1, 'x'), "image/png"});
  }

  static Engine::Image* NewImage() {
    return Engine::GameObject::Create<Engine::RectTransform>("Cell")->AddComponent<Engine::Image>();
  }
  // Settles the newest recorded call, so there must be one: back() on an empty list is undefined.
  // No error text means success. Answered calls stay in the list, and a second confirm adds a
  // second entry.
  void Answer(bool ok) {
    client->network.calls.back().onDone(RPCResp(nullptr, ok ? std::nullopt : std::optional<std::string>("refused")));
    Run(kFrame);
  }
};

TEST_F(AvatarsTest, ANumberIsItsAtlasSpriteAtOnceAndOtherKindsAreNeverAnswered) {
  Engine::Image* image = NewImage();
  AvatarManager::SetAvatarForImage(image, 7, false);
  EXPECT_EQ(NameOf(image), "7");
  int answers = 0;
  // An unknown number is still answered, with a null sprite.
  AvatarManager::GetAvatar(99, [&](std::shared_ptr<Engine::Sprite> sprite) {
    ++answers;
    EXPECT_EQ(sprite, nullptr);  // no such sprite
  }, false);
  // An empty token, a boolean and a null are neither number nor address, and their callbacks never
  // run. The total of 1 below is the answer for 99 alone.
  for (const auto& other : {OriPlugin::Data::Json::JToken(), OriPlugin::Data::Json::JToken(true),
                            OriPlugin::Data::Json::JToken(nullptr)})
    AvatarManager::GetAvatar(other, [&](std::shared_ptr<Engine::Sprite>) { ++answers; }, false);
  EXPECT_EQ(answers, 1);
  // For an image the same kind of value isn't ignored: the placeholder, sprite \"0\", replaces the
  // \"7\" it showed before.
  AvatarManager::SetAvatarForImage(image, true, false);
  EXPECT_EQ(NameOf(image), "0");
}

TEST_F(AvatarsTest, AnAddressShowsThePlaceholderUntilItsPictureComesAndIsFetchedOnce) {
  Engine::Image* image = NewImage();
  // The last argument asks to keep the picture, which is why the wait below looks in keepAvatars.
  AvatarManager::SetAvatarForImage(image, server.Url("/a.png"), true);
  EXPECT_EQ(NameOf(image), "0");
  ASSERT_TRUE(Pump([&] { return AvatarManager::keepAvatars().count(server.Url("/a.png")) != 0; }));
  EXPECT_EQ(image->sprite(), AvatarManager::TryGetAvatar(server.Url("/a.png")));
  EXPECT_EQ(image->sprite()->rect().width, 512);  // the whole picture

  Engine::Image* again = NewImage();
  AvatarManager::SetAvatarForImage(again, server.Url("/a.png"), false);
  EXPECT_EQ(again->sprite(), image->sprite());  // from the cache, at once
  // Lets frames pass in which a needless second download could reach the server, so that the
  // single hit means something.
  Run(0.1f);
  EXPECT_EQ(server.Hits("/a.png"), 1);

  // Downloads not kept go with cleanAvatars; the kept stay.
  AvatarManager::GetAvatar(server.Url("/slow.png"), nullptr, false);
  ASSERT_TRUE(Pump([&] { return AvatarManager::TryGetAvatar(server.Url("/slow.png")) != nullptr; }));
  AvatarManager::cleanAvatars();
  EXPECT_EQ(AvatarManager::TryGetAvatar(server.Url("/slow.png")), nullptr);
  EXPECT_NE(AvatarManager::TryGetAvatar(server.Url("/a.png")), nullptr);
}

// Each address is tried twice. Had the first failure been cached, the second try wouldn't reach
// the server, and the hit counts at the end would stay at 1.
TEST_F(AvatarsTest, AFailedRefusedOrOversizedDownloadShowsThePlaceholderAndIsNotCached) {
  struct Case {
    std::string url;
    int hitsPerTry;
  };
  // Names a picture that exists, so the placeholder can't be explained by a missing file: the
  // address itself is refused.
  const std::string local = "file://" + std::string(GOMOKU_RES_DIR) + "/Avatars.png";
  for (const Case& c : {Case{server.Url("/missing.png"), 1}, Case{server.Url("/text"), 1}, Case{server.Url("/huge"), 1},
                        Case{local, 0}, Case{"ftp://127.0.0.1/a.png", 0}}) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
      // Declared anew for each attempt, so the second can't pass on the first one's answer.
      std::shared_ptr<Engine::Sprite> got;
      bool answered = false;
      AvatarManager::GetAvatar(c.url, [&](std::shared_ptr<Engine::Sprite> sprite) {
        got = std::move(sprite);
        answered = true;
      }, false);
      ASSERT_TRUE(Pump([&] { return answered; })) << c.url;
      // A failed download is answered with the placeholder, not with null as an unknown number is.
      EXPECT_EQ(got ? std::string(got->Name()) : "", "0") << c.url;
      EXPECT_EQ(AvatarManager::TryGetAvatar(c.url), nullptr) << c.url;
    }
  }
  EXPECT_EQ(server.Hits("/missing.png"), 2);  // fetched again after a failure
  EXPECT_EQ(server.Hits("/huge"), 2);
}

// Two cells wait for the same slow picture and one is destroyed before it arrives. The delivery
// must skip the dead cell and still reach the other.
TEST_F(AvatarsTest, ACellDestroyedBeforeItsPictureCameIsLeftAlone) {
  Engine::Image* image = NewImage();
  Engine::Image* kept = NewImage();
  AvatarManager::SetAvatarForImage(image, server.Url("/slow.png"), false);
  AvatarManager::SetAvatarForImage(kept, server.Url("/slow.png"), false);
  Engine::Object::DestroyImmediate(image->gameObject());
  // The surviving cell leaves the placeholder only once the picture has been delivered, which
  // makes it the signal that the destroyed cell's turn has been handled too.
  ASSERT_TRUE(Pump([&] { return NameOf(kept) != "0"; }));
  EXPECT_NE(AvatarManager::TryGetAvatar(server.Url("/slow.png")), nullptr);
}

TEST_F(AvatarsTest, TheGridHoldsFifteenCellsMarksTheOwnAvatarAndSendsTheChoice) {
  Shell::ChangeAvatarDialog::Show();
  Run(kFrame);
  auto* dialog = Top<Shell::ChangeAvatarDialog>(menu);
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->Cells().size(), 15u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(dialog->Cells()[i]->avatarId, i + 1);
    // Ids start at 1, so the fixture's own avatar 4 is the cell at index 3.
    EXPECT_EQ(dialog->Cells()[i]->iCheck->ActiveSelf(), i == 3);
    EXPECT_EQ(NameOf(dialog->Cells()[i]->image.Get()), std::to_string(i + 1));
  }
  // Index 9 is avatar 10. The mark moves on the click alone, before anything is sent.
  dialog->Cells()[9]->button->Press();
  EXPECT_FALSE(dialog->Cells()[3]->iCheck->ActiveSelf());
  EXPECT_TRUE(dialog->Cells()[9]->iCheck->ActiveSelf());

  dialog->BtnConfirm->Press();
  ASSERT_EQ(client->network.calls.size(), 1u);
  EXPECT_EQ(client->network.calls[0].action, "User.ChangeAvatar");
  EXPECT_EQ(client->network.calls[0].param.ToString(), R"({"avatar":10})");
  // A refusal changes nothing: the dialog stays open and the player keeps avatar 4, so confirming
  // again sends the same choice once more.
  Answer(false);
  EXPECT_EQ(Top<Shell::ChangeAvatarDialog>(menu), dialog);
  EXPECT_EQ(client->player.me->avatar.OptInt(0), 4);
  dialog->BtnConfirm->Press();
  Answer(true);
  EXPECT_EQ(client->player.me->avatar.OptInt(0), 10);
  EXPECT_EQ(menu->TopGroup(), nullptr);
  // Two confirms but one event: the refused change isn't reported.
  ASSERT_EQ(client->analytics.events.size(), 1u);
  EXPECT_EQ(client->analytics.events[0].first, "改头像");
}

TEST_F(AvatarsTest, AnOwnAvatarOutsideTheGridMarksNothingAndConfirmingSendsNothing) {
  // The cells cover 1 to 15, so 20 has none to mark. Without a choice, confirming neither sends
  // nor closes.
  client->player.me->avatar = 20;
  Shell::ChangeAvatarDialog::Show();
  Run(kFrame);
  auto* dialog = Top<Shell::ChangeAvatarDialog>(menu);
  ASSERT_TRUE(dialog);
  for (const auto& cell : dialog->Cells()) EXPECT_FALSE(cell->iCheck->ActiveSelf());
  dialog->BtnConfirm->Press();
  EXPECT_TRUE(client->network.calls.empty());
  EXPECT_EQ(Top<Shell::ChangeAvatarDialog>(menu), dialog);
  // A cell clicked then is the choice.
  dialog->Cells()[0]->button->Press();
  dialog->BtnConfirm->Press();
  ASSERT_EQ(client->network.calls.size(), 1u);
  EXPECT_EQ(client->network.calls[0].param.ToString(), R"({"avatar":1})");
}

TEST_F(AvatarsTest, ANicknameIsSentAsTypedWithinSixteenUnits) {
  Shell::ChangeNickDialog::Show("me");
  Run(kFrame);
  auto* dialog = Top<Shell::ChangeNickDialog>(menu);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->editBox->text(), "me");
  // The hint is visible only while the box is empty, and the same text serves as the tip for
  // confirming an empty name.
  EXPECT_FALSE(dialog->txtPlace->gameObject()->ActiveSelf());
  EXPECT_EQ(dialog->txtPlace->text(), LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK"));

  dialog->editBox->SetText("");
  EXPECT_TRUE(dialog->txtPlace->gameObject()->ActiveSelf());
  dialog->BtnConfirm->Press();
  EXPECT_EQ(Tip(), LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK"));
  // 17 units: an emoji counts two.
  for (const std::string& tooLong : {std::string(17, 'n'), std::string(15, 'n') + "😀"}) {
    // Both names come to 17 units, yet the second has only 16 characters. Counting characters
    // would let it through.
    dialog->editBox->SetText(tooLong);
    dialog->BtnConfirm->Press();
    EXPECT_EQ(Tip(), LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK_1", 16));
  }
  // Covers the empty name and both long ones together: the checks come before any request.
  EXPECT_TRUE(client->network.calls.empty());

  // 1 blank, 2 Chinese characters of one unit each and 13 letters make exactly 16, the longest
  // name allowed. The leading blank would show up any trimming in the comparison below.
  const std::string name = " 棋手" + std::string(13, 'n');  // 16 units, blank kept
  dialog->editBox->SetText(name);
  dialog->BtnConfirm->Press();
  ASSERT_EQ(client->network.calls.size(), 1u);
  EXPECT_EQ(client->network.calls[0].action, "User.ChangeName");
  EXPECT_EQ(client->network.calls[0].param["name"].AsString(), name);
  // After a refusal the old name stays and the box keeps its text, so the next confirm needs no
  // retyping.
  Answer(false);
  EXPECT_EQ(client->player.me->name, "me");
  EXPECT_EQ(Top<Shell::ChangeNickDialog>(menu), dialog);
  dialog->BtnConfirm->Press();
  Answer(true);
  EXPECT_EQ(client->player.me->name, name);
  EXPECT_EQ(Tip(), LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK_2"));
  EXPECT_EQ(menu->TopGroup(), nullptr);
  EXPECT_EQ(client->analytics.events.back().first, "改昵称");
}

}  // namespace
}  // namespace Gomoku::Test
