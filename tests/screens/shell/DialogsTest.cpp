// The toast, the confirm dialog and the busy indicator on the game's own
// templates, reached as the game core and the link reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/NetworkModule.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/WaitTip.h"
#include "ui/focus/FocusRoot.h"
#include "tests/screens/shell/ShellFixture.h"

namespace Gomoku::Test {
namespace {

using DialogsTest = ShellFixture;

// Reads the fade state from the component's own object, which must carry a CanvasGroup: the lookup
// result is used without a null check.
float AlphaOf(Engine::Component* on) { return on->GetComponent<Engine::CanvasGroup>()->alpha; }

// Follows one toast along its time line: alpha 0 at the start, 1 at 0.25 s and still 1 at 1.35 s,
// between the two at 1.65 s, and inactive at 2.1 s.
TEST_F(DialogsTest, TheToastFadesInStaysAndGoesAndShowsMarkupAsTyped) {
  ::CommonTip::Show("Bob <color=red>wins</color>");
  Shell::CommonTip* tip = Shell::CommonTip::Ins();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->transform()->Parent(), tips->transform());
  EXPECT_EQ(tip->Content->text(), "Bob <color=red>wins</color>");
  // With rich text off the tags stay visible as characters, so a player's name cannot restyle the
  // toast.
  EXPECT_FALSE(tip->Content->SupportRichText());
  EXPECT_EQ(AlphaOf(tip), 0);
  Run(0.25f);
  EXPECT_FLOAT_EQ(AlphaOf(tip), 1);
  Run(1.1f);  // 1.35 s: still staying
  EXPECT_FLOAT_EQ(AlphaOf(tip), 1);
  Run(0.3f);
  EXPECT_GT(AlphaOf(tip), 0);
  EXPECT_LT(AlphaOf(tip), 1);
  Run(0.45f);  // 2.1 s: gone
  EXPECT_FALSE(tip->gameObject()->ActiveSelf());
}

// The second toast starts 1.0 s after the first. A further 1.35 s makes 2.35 s on the first one's
// clock, when it would be gone, yet the text is still opaque, so the time was counted anew.
TEST_F(DialogsTest, ASecondToastReplacesTheFirstAndGetsTheWholeTime) {
  Shell::CommonTip::Show("first");
  Run(1.0f);
  Shell::CommonTip::Show("second");
  Shell::CommonTip* tip = Shell::CommonTip::Ins();
  EXPECT_EQ(tip->Content->text(), "second");
  // The new text takes the place of the old toast; two toasts never stand side by side in the
  // stack here.
  EXPECT_EQ(tips->transform()->ChildCount(), 1);
  Run(1.35f);  // the first would be fading out by now
  EXPECT_FLOAT_EQ(AlphaOf(tip), 1);
  EXPECT_TRUE(tip->gameObject()->ActiveSelf());
  Run(0.7f);
  EXPECT_FALSE(tip->gameObject()->ActiveSelf());
}

// One pair of texts for the dialog, with whether the title line and the cancel button should then
// be visible.
struct DialogCase {
  std::string title, cancel;
  bool titleShown, cancelShown;
};

TEST_F(DialogsTest, EmptyTextsHideTheirLineOrButtonAndALoneButtonIsCentred) {
  // Runs through the four combinations of empty and given title and cancel text, so that hiding
  // one is shown not to depend on the other.
  for (const DialogCase& c : std::vector<DialogCase>{{"", "", false, false},
                                                     {"Rules", "", true, false},
                                                     {"", "No", false, true},
                                                     {"Rules", "No", true, true}}) {
    Shell::CommonDialog::Show(c.title, "Play again?", "Yes", c.cancel, nullptr, nullptr);
    auto* dialog = Find<Shell::CommonDialog>("");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText->gameObject()->ActiveSelf(), c.titleShown) << c.title;
    // The button's parent is what gets hidden, so the check looks one level above the button; the
    // confirm button is likewise positioned through its parent.
    EXPECT_EQ(dialog->BtnCancel->transform()->Parent()->gameObject()->ActiveSelf(), c.cancelShown) << c.cancel;
    EXPECT_EQ(dialog->ConfirmText->text(), "Yes");
    auto* confirm = static_cast<Engine::RectTransform*>(dialog->BtnConfirm->transform()->Parent());
    // The confirm button sits at x = 0 exactly when it stands alone; with a cancel button beside
    // it, it must be moved off the centre.
    EXPECT_EQ(confirm->AnchoredPosition().x == 0, !c.cancelShown);
    ASSERT_EQ(menu->TopGroup()->Items().size(), 2u);  // the backdrop below the dialog
    EXPECT_EQ(menu->TopGroup()->Items().front().Instance()->GetComponent<Shell::CommonDialog>(), nullptr);
    menu->Back(true);
    Run(kFrame);
  }
}

TEST_F(DialogsTest, EachButtonClosesTheDialogFirstThenRunsItsAction) {
  std::vector<std::string> ran;
  // Notes at the moment the action runs whether a group is still on the menu. An action that opens
  // another dialog relies on ":closed", or the closing would hit its own new dialog.
  auto note = [&](const char* what) {
    return [&, what] { ran.push_back(std::string(what) + (menu->TopGroup() ? ":open" : ":closed")); };
  };
  ::CommonDialog::Confirm("Leave the <b>desk</b>?", "Leave", "Stay", note("leave"), note("stay"));
  auto* dialog = Find<Shell::CommonDialog>("");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ContentText->text(), "Leave the <b>desk</b>?");
  EXPECT_FALSE(dialog->ContentText->SupportRichText());
  dialog->BtnCancel->onClick.Invoke();
  // The short form takes no button texts and falls back to the localized "OK" and "Cancel".
  Shell::CommonDialog::Confirm("Sure?", note("yes"), nullptr);
  // The former dialog was closed by its button, so the pointer is looked up again before use.
  dialog = Find<Shell::CommonDialog>("");
  EXPECT_EQ(dialog->ConfirmText->text(), "OK");
  EXPECT_EQ(dialog->CancelText->text(), "Cancel");
  dialog->BtnConfirm->onClick.Invoke();
  Shell::CommonDialog::Alert("Done", nullptr);
  Find<Shell::CommonDialog>("")->BtnConfirm->onClick.Invoke();  // no action: only closes
  // The alert adds no entry, so the list holds just the two actions in the order the buttons were
  // pressed.
  EXPECT_EQ(ran, (std::vector<std::string>{"stay:closed", "yes:closed"}));
  EXPECT_EQ(menu->TopGroup(), nullptr);
}

TEST_F(DialogsTest, InTvModeEachGroupIsAFocusScopeOfItsOwn) {
  // The mode is set before the dialog opens, because the check is on the group made by that
  // opening: it has a FocusRoot in TV mode and none otherwise.
  for (bool tv : {false, true}) {
    client->config.tvMode = tv;
    Shell::CommonDialog::Alert("Done", nullptr);
    EXPECT_EQ(menu->TopGroup()->gameObject()->GetComponent<OriPlugin::Focus::FocusRoot>() != nullptr, tv);
    menu->Back(true);
  }
}

TEST_F(DialogsTest, WithoutTheMainStackNothingIsAskedAndNoActionRuns) {
  // With no menu to open on, a confirm must not count as an answer. Neither action runs, through
  // the shell's own call or through the core's.
  Engine::Object::DestroyImmediate(menu->gameObject());
  bool ran = false;
  Shell::CommonDialog::Confirm("Sure?", [&] { ran = true; }, [&] { ran = true; });
  ::CommonDialog::Confirm("Sure?", "Yes", "No", [&] { ran = true; }, nullptr);
  EXPECT_FALSE(ran);
}

// Two requests overlap. At 0.9 s the indicator is still transparent though active, and at 1.2 s it
// is opaque, because the end of one request does not restart the delay while the other runs.
TEST_F(DialogsTest, TheBusyIndicatorBlocksAtOnceAppearsAfterASecondAndWaitsForTheLastRequest) {
  NetworkModule::screens.Busy(true);
  Shell::WaitTip* wait = Shell::WaitTip::Ins();
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(wait->gameObject()->ActiveSelf());  // covers the screen, invisible
  NetworkModule::screens.Busy(true);
  Run(0.9f);
  EXPECT_EQ(AlphaOf(wait), 0);
  NetworkModule::screens.Busy(false);
  Run(0.3f);
  EXPECT_TRUE(wait->gameObject()->ActiveSelf());  // one request still runs
  EXPECT_FLOAT_EQ(AlphaOf(wait), 1);
  NetworkModule::screens.Busy(false);
  // The last end hides it at once and puts alpha back to 0, so the next wait starts out invisible.
  EXPECT_FALSE(wait->gameObject()->ActiveSelf());
  EXPECT_EQ(AlphaOf(wait), 0);
  NetworkModule::screens.Busy(false);  // an extra end changes nothing
  // The count stops at 0. If it went to -1, the next request would only bring it back to 0 and
  // stay unmarked.
  EXPECT_EQ(wait->Shown(), 0);
}

// The first wait lasts 0.8 s and the second has run 0.5 s at the first check. Added up they would
// pass one second, so alpha 0 proves a fresh start; at 1.2 s of its own the second wait does show.
TEST_F(DialogsTest, ARequestAnsweredWithinASecondNeverShowsTheIndicator) {
  Shell::WaitTip::Show();
  Run(0.8f);
  Shell::WaitTip::Hide();
  Shell::WaitTip* wait = Shell::WaitTip::Ins();
  EXPECT_FALSE(wait->gameObject()->ActiveSelf());
  Shell::WaitTip::Show();
  Run(0.5f);
  EXPECT_EQ(AlphaOf(wait), 0);  // the earlier wait does not carry over
  Run(0.7f);
  EXPECT_FLOAT_EQ(AlphaOf(wait), 1);
}

}  // namespace
}  // namespace Gomoku::Test
