// The feedback report, the player report with its reason toggles and the QR
// dialog on the game's own templates, with the link and analytics faked:
// what is sent, what a reply does, and the QR image read back by zbar.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/PostDialog.h"
#include "screens/shell/QRCodeDialog.h"
#include "screens/shell/ReportDialog.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellFixture.h"
#include "tests/support/QRDecode.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;

// Presses the buttons of the shell's report and QR dialogs and checks what reaches the fake
// client. Its network list records each request with its action, parameters and reply callback,
// and its analytics list records the events. A request stays open until Answer runs the callback
// of the latest one, so a test can close or cover a dialog between the press and the reply. Answer
// therefore needs at least one recorded call.
class ReportDialogsTest : public ShellFixture {
 protected:
  void Answer(bool ok) {
    // A reply without an error text is a success; "refused" stands for any failure. The optional
    // is spelled out because the two branches of the conditional need a common type.
    client->network.calls.back().onDone(RPCResp(nullptr, ok ? std::nullopt : std::optional<std::string>("refused")));
    Run(kFrame);
  }
};

TEST_F(ReportDialogsTest, AFeedbackReportIsSentUnlessEmptyAndClosesOnlyOnSuccess) {
  Shell::ReportDialog::Show();
  Run(kFrame);
  auto* dialog = Top<Shell::ReportDialog>(menu);
  ASSERT_TRUE(dialog);
  dialog->BtnConfirm->Press();
  EXPECT_EQ(Tip(), LocalizedUtil::t("REPORT_DIALOG_ON_CONFIRM_CLICK"));
  EXPECT_TRUE(client->network.calls.empty());

  dialog->editBox->SetText("   ");  // blanks are a report
  dialog->BtnConfirm->Press();
  ASSERT_EQ(client->network.calls.size(), 1u);
  EXPECT_EQ(client->network.calls[0].action, "User.Feedback");
  EXPECT_EQ(client->network.calls[0].param.ToString(), R"({"content":"   "})");
  EXPECT_TRUE(client->network.calls[0].block);
  Answer(false);
  // After a refusal the same dialog is still on top with its text kept, so the next press can send
  // it again.
  EXPECT_EQ(Top<Shell::ReportDialog>(menu), dialog);
  EXPECT_EQ(dialog->editBox->text(), "   ");

  dialog->BtnConfirm->Press();
  Answer(true);
  EXPECT_EQ(Tip(), LocalizedUtil::t("REPORT_DIALOG_ON_CONFIRM_CLICK_1"));
  EXPECT_EQ(menu->TopGroup(), nullptr);
  // Two requests went out but one event is reported: the refused one adds none.
  ASSERT_EQ(client->analytics.events.size(), 1u);
  EXPECT_EQ(client->analytics.events[0].first, "用户反馈");
}

TEST_F(ReportDialogsTest, AReplyAfterTheReportClosedReachesNothing) {
  Shell::ReportDialog::Show();
  Run(kFrame);
  Top<Shell::ReportDialog>(menu)->editBox->SetText("late");
  Top<Shell::ReportDialog>(menu)->BtnConfirm->Press();
  menu->Back(true);
  Run(kFrame);
  // Another screen is put on top before the reply arrives. A late reply that simply closed the top
  // screen would take this one away and be caught.
  menu->Overlay({"UI/AlphaBG", "UI/PostDialog"}, {});
  Run(kFrame);
  Answer(true);
  EXPECT_NE(Top<Shell::PostDialog>(menu), nullptr);  // nothing else was closed
  EXPECT_TRUE(client->analytics.events.empty());
}

TEST_F(ReportDialogsTest, APlayerReportSendsTheChosenReasonAndANameThatIsNoNumberIsNone) {
  struct Case {
    const char* toggleName;  // the chosen toggle's object is renamed to it; null: none chosen
    int sent;                // -1: nothing sent
  };
  // "2x" starts with a digit and still sends nothing, so the whole name has to read as a number,
  // not just its start.
  for (const Case& c : {Case{"3", 3}, Case{nullptr, -1}, Case{"abuse", -1}, Case{"2x", -1}, Case{"", -1}}) {
    // The fake client lives through the whole loop, so the calls of an earlier pass must go before
    // this pass counts its own.
    client->network.calls.clear();
    Shell::InformDialog::Show(42);
    Run(kFrame);
    auto* dialog = Top<Shell::InformDialog>(menu);
    ASSERT_TRUE(dialog);
    if (c.toggleName) {
      // The toggle is looked up under its template name first; after the renaming below this path
      // would no longer find it.
      Engine::Transform* toggle = dialog->transform()->Find("Reasons/3");
      toggle->gameObject()->GetComponent<Engine::Toggle>()->SetIsOn(true);
      toggle->gameObject()->SetName(c.toggleName);
    }
    dialog->BtnConfirm->Press();
    if (c.sent < 0) {
      EXPECT_TRUE(client->network.calls.empty()) << (c.toggleName ? c.toggleName : "none");
      EXPECT_EQ(Tip(), LocalizedUtil::t("INFORM_DIALOG_ON_CONFIRM_CLICK"));
      // Without a valid reason the dialog stays open, so the test closes it itself; in the sent
      // case the successful reply does that.
      menu->Back(true);
      Run(kFrame);
      continue;
    }
    ASSERT_EQ(client->network.calls.size(), 1u);
    EXPECT_EQ(client->network.calls[0].action, "User.Black");
    EXPECT_EQ(client->network.calls[0].param.ToString(), R"({"uid":42,"reason":3})");
    Answer(true);
    EXPECT_EQ(Tip(), LocalizedUtil::t("INFORM_DIALOG_ON_CONFIRM_CLICK_1"));
    EXPECT_EQ(menu->TopGroup(), nullptr);
    EXPECT_EQ(client->analytics.events.back().first, "举报用户");
  }
}

TEST_F(ReportDialogsTest, TheQRDialogShowsTheCodeOfItsAddressEvenAnEmptyOne) {
  const std::string url = "https://kibu.example/pay?order=T-9&lang=vi";
  Shell::QRCodeDialog::Show(url);
  Run(kFrame);
  auto* dialog = Top<Shell::QRCodeDialog>(menu);
  ASSERT_TRUE(dialog);
  const auto texture = dialog->imgQRCode->Texture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(Decode(*texture), std::vector<std::string>{url});
  // A white corner shows that the code has a light margin around it, which readers need to find
  // the code.
  EXPECT_EQ(texture->GetPixel(0, 0), (Engine::Color32{255, 255, 255, 255}));
  dialog->BtnClose->Press();
  Run(kFrame);
  EXPECT_EQ(menu->TopGroup(), nullptr);

  Shell::QRCodeDialog::Show("");
  Run(kFrame);
  ASSERT_TRUE(Top<Shell::QRCodeDialog>(menu));
  // For the empty address only the presence of an image is checked; it isn't decoded.
  EXPECT_TRUE(Top<Shell::QRCodeDialog>(menu)->imgQRCode->Texture());
}

}  // namespace
}  // namespace Gomoku::Test
