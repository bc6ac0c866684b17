// The account-centre dialog against the loopback account centre: the input
// patterns, the registration's order of checks, a log-in and a registration
// to the real-name binding, the agreement page on TV, and the caller heard
// exactly once however the dialog closes.
#include "screens/shell/KBPassUI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/KBPassService.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/StoreItem.h"
#include "screens/shell/WaitTip.h"
#include "tests/client/ServiceFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;
using Shell::KBPassUI;

// The same paths serve to route the canned answers and to look up the requests that arrived, so a
// test cannot answer one address and count another.
constexpr const char* kLogin = "/ucenter/user/login_with_username";
constexpr const char* kRegister = "/ucenter/user/register_with_username";
constexpr const char* kVisitor = "/ucenter/user/login_with_visitor";
constexpr const char* kBind = "/ucenter/user/bind_card";

// The account centre's answer to a log-in or a registration. The bound flag fills id_card and so
// decides what follows: true closes the dialog with the data, false leads to the binding page
// first.
std::string Reply(bool bound) {
  return std::string(R"({"code":0,"data":{"username":"player_one","password":"pass_word1","open_id":"open-1",)") +
         R"("token":"tok-1","id_card":)" + (bound ? "true" : "false") + "}}";
}

class KBPassUITest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    menu = ShellScene::OnNewCanvas(LanguageEnum::en).menu;
  }
  // The TV option is static and outlives the fixture, so it is cleared here; otherwise the TV test
  // would change the first page seen by the tests after it.
  void TearDown() override {
    if (Client* running = Client::Ins()) running->Destroy();
    ClientConfig::TVModeOption.reset();
    ServiceTest::TearDown();
  }

  // Opens the dialog; every answer it gives the caller is kept.
  KBPassUI* Open(bool bindCard = false, bool withCallback = true) {
    // Returns null when the dialog is not in the top group after one frame, which is why the tests
    // assert on the result before using it.
    KBPassUI::OnLoginData cb;
    if (withCallback) cb = [this](const JObject& data) { answers.push_back(data); };
    KBPassUI::Show("app-5", cb, bindCard);
    Frames(1);
    return Dialog();
  }
  // Looks through the top group only. A dialog covered by another group would therefore count as
  // closed, and so does an empty menu stack.
  KBPassUI* Dialog() const {
    const auto group = menu->TopGroup();
    if (!group) return nullptr;
    for (const OriUI::UIItem& item : group->Items())
      if (auto* dialog = item.Instance()->GetComponent<KBPassUI>()) return dialog;
    return nullptr;
  }
  // A page that is not set counts as not shown, so EXPECT_FALSE(Shown(...)) also holds for a
  // missing page.
  static bool Shown(const Engine::Ref<Engine::GameObject>& page) { return page && page->ActiveSelf(); }
  bool Closed() const { return Dialog() == nullptr; }

  Shell::ModMenu* menu = nullptr;
  // Gets one entry for each call of the callback, so its size is the number of times the caller
  // was heard. An entry that converts to false stands for a close without data.
  std::vector<JObject> answers;
};

TEST(KBPassPatterns, EachInputPatternTakesTheGoodAndRefusesTheBad) {
  struct Case {
    bool (*check)(const std::string&);
    std::string input;
    bool good;
  };
  // Most bad inputs miss by one rule only. User names are taken at 16 characters and refused at 5
  // and 17. The 60 letters x have the byte length of twenty three-byte ideographs, so counting
  // bytes alone would not refuse them for the right reason. The cut-short name holds the first two
  // of the three bytes of 张. The last password has six characters, enough in length, and fails on
  // the characters themselves.
  const Case cases[] = {
      {KBPassUI::IsCardName, "张三", true},
      {KBPassUI::IsCardName, "张", false},                           // one ideograph
      {KBPassUI::IsCardName, std::string(20 * 3, 'x'), false},      // not ideographs
      {KBPassUI::IsCardName, "阿依古丽·买买提", true},               // the middle dot
      {KBPassUI::IsCardName, "王s", true},                           // the letter s is let through
      {KBPassUI::IsCardName, "Li Lei", false},
      {KBPassUI::IsCardName, "\xe5\xbc", false},                    // cut short
      {KBPassUI::IsCardID, "11010519491231002x", true},             // lower-case x
      {KBPassUI::IsCardID, "11010519491231002X", true},
      {KBPassUI::IsCardID, "110105203912310021", true},             // century 20 to 39
      {KBPassUI::IsCardID, "110105194913310021", false},            // month 13
      {KBPassUI::IsCardID, "110105194912320021", false},            // day 32
      {KBPassUI::IsCardID, "010105194912310021", false},            // leading zero
      {KBPassUI::IsCardID, "110105491231002", true},                // the 15-digit form
      {KBPassUI::IsCardID, "11010549123100", false},               // 14 digits
      {KBPassUI::IsCardID, "11010549123100X", false},
      {KBPassUI::IsUserName, "player_1", true},
      {KBPassUI::IsUserName, "abcde", false},                       // 5 characters
      {KBPassUI::IsUserName, std::string(16, 'a'), true},
      {KBPassUI::IsUserName, std::string(17, 'a'), false},
      {KBPassUI::IsUserName, "play er1", false},
      {KBPassUI::IsPassword, "a+b=c.d,e", true},
      {KBPassUI::IsPassword, "@[]^_AB", true},                      // inside the range "=" to "_"
      {KBPassUI::IsPassword, "pass word", false},
      {KBPassUI::IsPassword, "abc!def", false},
      {KBPassUI::IsPassword, "abcde", false},
      {KBPassUI::IsPassword, "密码密码密码", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.input), c.good) << c.input;
}

TEST_F(KBPassUITest, ARegistrationShowsTheFirstFailingCheckAndSendsNothing) {
  Started();
  KBPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->ShowRegister();
  struct Case {
    const char *name, *password, *check, *tip;
  };
  // Each row mends what stopped the row before, so the tips come in the order of the checks. The
  // three fields are first checked for being empty, and only then for their patterns: row three
  // has a bad name and a bad password, yet the tip is about the empty repeat field. The last row
  // passes both patterns and fails because good_pas differs from good_pass.
  const Case cases[] = {
      {"", "", "", "UI_KBPASSUI_DOLOGIN"},
      {"abcde", "", "", "UI_KBPASSUI_DOLOGIN_1"},
      {"abcde", "bad pass", "", "UI_KBPASSUI_DOREGISTER"},
      {"abcde", "bad pass", "x", "UI_KBPASSUI_DOREGISTER_1"},  // the name before the password
      {"player_1", "bad pass", "x", "UI_KBPASSUI_DOREGISTER_2"},
      {"player_1", "good_pass", "good_pas", "UI_KBPASSUI_DOREGISTER_3"},
  };
  for (const Case& c : cases) {
    // The dialog stays open between cases and its fields keep their text, so all three are written
    // again each time.
    dialog->inpRegisterUserName->SetText(c.name);
    dialog->inpRegisterPassword->SetText(c.password);
    dialog->inpRegisterCheck->SetText(c.check);
    dialog->btnRegister->onClick.Invoke();
    EXPECT_EQ(Tip(), LocalizedUtil::t(c.tip)) << c.tip;
    EXPECT_TRUE(Shown(dialog->goRegister));
  }
  // None of the six presses may have reached the account centre or the caller.
  EXPECT_TRUE(server.Requests(kRegister).empty());
  EXPECT_TRUE(answers.empty());
}

TEST_F(KBPassUITest, ALogInOfABoundAccountClosesWithItsDataOnce) {
  server.Route(kLogin, Json(Reply(true)));
  Started();
  KBPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->goLogin));
  // The first two presses stop at the missing name and then at the missing password. Only the
  // third sends anything, which the request count of 1 confirms at the end.
  dialog->btnLogin->onClick.Invoke();  // nothing typed
  EXPECT_EQ(Tip(), LocalizedUtil::t("UI_KBPASSUI_DOLOGIN"));
  dialog->inpLoginUserName->SetText("player_one");
  dialog->btnLogin->onClick.Invoke();
  EXPECT_EQ(Tip(), LocalizedUtil::t("UI_KBPASSUI_DOLOGIN_1"));
  dialog->inpLoginPassword->SetText("pass_word1");
  // Reads the text component that is drawn, not the field's own value, so the typed password must
  // not appear on screen.
  EXPECT_EQ(dialog->inpLoginPassword->textComponent->text().find("pass"), std::string::npos);  // masked
  dialog->btnLogin->onClick.Invoke();
  ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
  // Leaves the dialog time to go away, and a wrong second call to the caller time to arrive,
  // before both are checked.
  Frames(2);
  EXPECT_TRUE(Closed());
  ASSERT_EQ(answers.size(), 1u);
  // The caller does not get the server's data unchanged: open_id arrives as openid, and a type is
  // added that the answer did not contain.
  EXPECT_EQ(answers[0]["openid"].OptString(""), "open-1");
  EXPECT_EQ(answers[0]["type"].OptString(""), "kibu");
  EXPECT_EQ(server.Requests(kLogin).size(), 1u);
  // The account name and the app id passed to Show remain readable from KBPassLogin after the
  // dialog has closed.
  EXPECT_EQ(KBPassLogin::Username(), "player_one");
  EXPECT_EQ(KBPassLogin::AppID, "app-5");
}

TEST_F(KBPassUITest, ARegistrationOfAnUnboundAccountGoesOnToTheBindingAndClosesOnceBound) {
  server.Route(kRegister, Json(Reply(false)));
  server.Route(kBind, Json(R"({"code":0})"));
  Started();
  KBPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->btnToRegister->onClick.Invoke();
  dialog->inpRegisterUserName->SetText("player_one");
  dialog->inpRegisterPassword->SetText("pass_word1");
  dialog->inpRegisterCheck->SetText("pass_word1");
  dialog->btnRegister->onClick.Invoke();
  ASSERT_TRUE(PumpUntil([&] { return Shown(dialog->goBindCard); }));
  // The registration has succeeded, but the caller hears nothing until the binding is settled.
  EXPECT_TRUE(answers.empty());
  dialog->btnBindCard->onClick.Invoke();
  EXPECT_EQ(Tip(), "请输入姓名");
  dialog->inpCardName->SetText("张三");
  // Month 13 fails the local check, so the dialog shows a tip and the bind address stays without a
  // request.
  dialog->inpCardID->SetText("110105194913310021");
  dialog->btnBindCard->onClick.Invoke();
  EXPECT_EQ(Tip(), "您输入的身份证号不正确");
  EXPECT_TRUE(server.Requests(kBind).empty());
  dialog->inpCardID->SetText("11010519491231002x");
  dialog->btnBindCard->onClick.Invoke();
  ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
  Frames(2);
  EXPECT_TRUE(Closed());
  ASSERT_EQ(answers.size(), 1u);
  // The bind answer carries only a code, so this token must have been kept from the registration's
  // answer.
  EXPECT_EQ(answers[0]["token"].OptString(""), "tok-1");
  EXPECT_EQ(server.Requests(kBind).size(), 1u);
  EXPECT_EQ(Tip(), "实名注册成功");
}

// Every way out of the dialog, each after its own opening.
TEST_F(KBPassUITest, EachWayTheDialogClosesHearsTheCallerExactlyOnce) {
  // These routes serve all the ways below: the visitor log-in succeeds with an unbound account,
  // while the log-in by name is refused with code 3.
  server.Route(kVisitor, Json(Reply(false)));
  server.Route(kLogin, Json(R"({"code":3,"msg":"wrong password"})"));
  Started();
  struct Way {
    const char* name;
    std::function<void(KBPassUI*)> close;
    // Tells whether the single answer holds account data or is an empty object.
    bool withData;
  };
  // Requests pile up on the server from one way to the next. The failed log-in can wait for
  // exactly one request because no other way uses that address; the visitor address is used twice,
  // so the last way compares with a count taken beforehand.
  const Way ways[] = {
      {"the close button", [](KBPassUI* d) { d->btnClose->onClick.Invoke(); }, false},
      {"the stack", [this](KBPassUI*) { menu->Back(true); }, false},
      {"a failed log-in, then close",
       [this](KBPassUI* d) {
         d->inpLoginUserName->SetText("player_one");
         d->inpLoginPassword->SetText("wrong_pw");
         d->btnLogin->onClick.Invoke();
         ASSERT_TRUE(PumpUntil([&] { return server.Requests(kLogin).size() == 1; }));
         // Frames for the refusal to be handled. It must leave the log-in page open and the caller
         // unheard, so that the close button gives the one empty answer.
         Frames(3);
         EXPECT_TRUE(Shown(d->goLogin));
         d->btnClose->onClick.Invoke();
       },
       false},
      {"the binding page closed after a visitor log-in",
       [this](KBPassUI* d) {
         d->btnQuickLogin->onClick.Invoke();
         ASSERT_TRUE(PumpUntil([&] { return Shown(d->goBindCard); }));
         // The visitor log-in already succeeded, so leaving the binding page hands over its data
         // instead of an empty answer.
         d->btnClose->onClick.Invoke();
       },
       true},
      {"the stack while a log-in is on its way",
       [this](KBPassUI* d) {
         const size_t before = server.Requests(kVisitor).size();
         d->btnQuickLogin->onClick.Invoke();
         // Closes the dialog before any frame has run since the press, so the caller is answered
         // while the log-in is still pending.
         menu->Back(true);
         ASSERT_TRUE(PumpUntil([&] { return server.Requests(kVisitor).size() > before; }));
         // Lets the late log-in answer come in. It must not reach the caller as a second call, nor
         // replace the empty answer already given.
         Frames(20);
       },
       false},
  };
  for (const Way& way : ways) {
    answers.clear();
    KBPassUI* dialog = Open();
    ASSERT_NE(dialog, nullptr) << way.name;
    way.close(dialog);
    Frames(2);
    EXPECT_TRUE(Closed()) << way.name;
    ASSERT_EQ(answers.size(), 1u) << way.name;
    EXPECT_EQ(static_cast<bool>(answers[0]), way.withData) << way.name;
  }
  // Every wait shown for a log-in must have been taken back, including the one whose dialog closed
  // before the answer came. With no tip created at all the count is 0 as well.
  EXPECT_EQ(Shell::WaitTip::Ins() ? Shell::WaitTip::Ins()->Shown() : 0, 0);
}

TEST_F(KBPassUITest, OpenedForTheBindingOnlyItClosesWithoutCallingAnyone) {
  Started();
  // Goes through the store's own entry instead of Open(), so none of the fixture's callback is
  // involved and the dialog must cope with having no one to answer.
  Shell::StoreItem::OpenRealNameBinding();
  Frames(1);
  KBPassUI* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->goBindCard));
  EXPECT_FALSE(Shown(dialog->goLogin));
  dialog->btnClose->onClick.Invoke();
  Frames(2);
  EXPECT_TRUE(Closed());
}

TEST_F(KBPassUITest, OnTvTheAgreementComesFirstUntilAccepted) {
  // Set before the client starts, so the whole run is in TV mode; TearDown clears it again.
  ClientConfig::TVModeOption = true;
  Started();
  KBPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->goUserAgreement));
  EXPECT_FALSE(Shown(dialog->goLogin));
  EXPECT_TRUE(dialog->txtTip->gameObject()->ActiveSelf());
  dialog->btnAgree->onClick.Invoke();
  EXPECT_TRUE(Shown(dialog->goLogin));
  EXPECT_TRUE(KBPassLogin::UserAgree());
  dialog->btnClose->onClick.Invoke();
  Frames(2);
  // The acceptance outlasts the dialog, so a second opening goes straight to the log-in page.
  dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->goLogin));
  // The one answer comes from closing the first dialog; the second is still open and has told the
  // caller nothing.
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(KBPassUITest, OnAPhoneTheAgreementPageNeverShows) {
  Started();
  KBPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->goLogin));
  EXPECT_FALSE(Shown(dialog->goUserAgreement));
  // The tip text belongs to TV mode as well: the TV test expects it active, and here it must be
  // off.
  EXPECT_FALSE(dialog->txtTip->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Gomoku::Test
