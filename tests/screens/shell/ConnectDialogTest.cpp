// The log-in gate: what runs the protected step and what leaves it waiting.
#include <gtest/gtest.h>

#include "client/NetworkModule.h"
#include "engine/ui/Text.h"
#include "screens/shell/ConnectDialog.h"
#include "tests/screens/shell/ShellFixture.h"

namespace Gomoku::Test {
namespace {

// Drives the gate by hand: a test sets the link's isLogin flag and triggers the connect or failure
// event, then reads the counter that Step raises. The event and the flag are set apart from each
// other because the gate needs both before it lets the step run.
class ConnectDialogTest : public ShellFixture {
 protected:
  // Looks for the dialog only while the menu has a group on top, so a null result also stands for
  // a closed gate.
  Shell::ConnectDialog* Gate() const {
    return menu->TopGroup() ? Find<Shell::ConnectDialog>("") : nullptr;
  }
  int ran = 0;
  Shell::ConnectDialog::Action Step() {
    return [this] { ++ran; };
  }
};

TEST_F(ConnectDialogTest, LoggedInTheStepRunsAtOnceAndNothingOpens) {
  client->network.isLogin = true;
  Shell::ConnectDialog::Show(Step());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(menu->TopGroup(), nullptr);
}

TEST_F(ConnectDialogTest, TheStepRunsOnceWhenTheLinkIsReallyLoggedIn) {
  Shell::ConnectDialog::Show(Step());
  ASSERT_NE(Gate(), nullptr);
  EXPECT_EQ(Find<Engine::Text>("Content")->text(), "Logging in, please wait…");
  // The flag is still false here, so the connect event alone must neither run the step nor close
  // the gate.
  NetworkModule::EvtConnect.Trigger();  // a reply without a token
  EXPECT_EQ(ran, 0);
  EXPECT_NE(Gate(), nullptr);
  client->network.isLogin = true;
  NetworkModule::EvtConnect.Trigger();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(menu->TopGroup(), nullptr);
  NetworkModule::EvtConnect.Trigger();  // a later connection finds no gate
  EXPECT_EQ(ran, 1);
}

TEST_F(ConnectDialogTest, AFailedLogInClosesTheGateWithoutTheStep) {
  Shell::ConnectDialog::Show(Step());
  NetworkModule::EvtLoginFail.Trigger();
  EXPECT_EQ(menu->TopGroup(), nullptr);
  // Logging in after the failure shows that the step was dropped and not just postponed: a gate
  // still listening would run it on this event.
  client->network.isLogin = true;
  NetworkModule::EvtConnect.Trigger();
  EXPECT_EQ(ran, 0);
}

TEST_F(ConnectDialogTest, AGateClosedByOtherMeansIgnoresLaterReplies) {
  Shell::ConnectDialog::Show(Step());
  // Closes the gate through the menu, without any reply from the link, so its waiting step must go
  // with it.
  menu->Back(true);
  client->network.isLogin = true;
  NetworkModule::EvtConnect.Trigger();
  EXPECT_EQ(ran, 0);
  Shell::ConnectDialog::Show(Step());  // logged in now: at once
  EXPECT_EQ(ran, 1);
}

TEST_F(ConnectDialogTest, AGateTornDownWithTheSceneDropsItsReply) {
  client->network.isLogin = false;
  Shell::ConnectDialog::Show(Step());
  // Destroys the whole menu at once instead of going back through it; both kinds of reply then
  // arrive with no dialog left to take them.
  Engine::Object::DestroyImmediate(menu->gameObject());
  client->network.isLogin = true;
  NetworkModule::EvtConnect.Trigger();
  NetworkModule::EvtLoginFail.Trigger();
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace Gomoku::Test
