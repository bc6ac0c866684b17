// The account-centre client against the loopback service: every form post
// byte for byte, replies with and without a real-name binding, failures as
// one tip and null, the automatic log-in, the password kept under this
// installation's key, and log lines without secrets.
#include "client/KBPassLogin.h"

#include <sys/stat.h>

#include <memory>
#include <optional>

#include "client/KBPassKey.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/security/AESUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "tests/client/ServiceFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Security::EncryptedPrefs;

constexpr const char* kLoginPath = "/ucenter/user/login_with_username";
// The password in this reply differs from the ones the tests type, so a check can tell whether the
// stored account came from the reply or from the form.
constexpr const char* kOkReply =
    R"({"code":0,"msg":"ok","data":{"username":"li lei","password":"s3cr&t=pw","open_id":"open-7",)"
    R"("token":"tok-SECRET","id_card":true}})";

class KBPassLoginTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    client = Started();
    // Logging is switched on for every test in this fixture, so the search for leaked values in
    // the last but one test has lines to look through.
    client->Config->Log = true;
    // The space is there to be encoded: forms must carry it as app%209, while the log-in data
    // keeps it as it is.
    KBPassLogin::SetAppID("app 9");
  }

  // Runs a log-in kind and waits for its answer.
  std::optional<JObject> Answer(const std::function<void(KBPassLogin::LoginCallback)>& start) {
    // The optional tells "no answer yet" from "answered with null": a failed log-in still makes
    // has_value() true. The callback writes to this local by reference, so it has to run before
    // the function returns, which is what the pump waits for.
    std::optional<JObject> answer;
    start([&](const JObject& data) { answer = data; });
    EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    return answer;
  }

  std::string Body(const char* path) {
    const auto requests = server.Requests(path);
    return requests.empty() ? std::string("<none>") : requests.back().body;
  }

  Client* client = nullptr;
  // As a member it is constructed before SetUp runs, so the capture already exists while the
  // client starts.
  Engine::LogCapture log;
};

TEST_F(KBPassLoginTest, EveryFormGoesByteForByteInItsOrder) {
  for (const char* path : {kLoginPath, "/ucenter/user/register_with_username", "/ucenter/user/login_with_visitor",
                           "/ucenter/user/bind_card"})
    server.Route(path, Json(R"({"code":0,"data":{}})"));

  Answer([](auto cb) { KBPassLogin::Login("li lei", "p&w=1", cb); });
  Answer([](auto cb) { KBPassLogin::Register("han", "x+y", cb); });
  Answer([](auto cb) { KBPassLogin::QuickLogin(cb); });
  // Assigned by hand after the log-ins, whose empty "data" brings no token. The slash has to
  // arrive as %2F.
  KBPassLogin::Token = "tok/1";
  std::optional<bool> bound;
  KBPassLogin::BindCard("Wang Wu", "11010519491231002X", [&](bool b) { bound = b; });
  ASSERT_TRUE(PumpUntil([&] { return bound.has_value(); }));

  // Spaces become %20 rather than a plus sign. Unencoded, the password p&w=1 would split into the
  // fields pwd=p and w=1; encoded as p%26w%3D1 it stays one value.
  EXPECT_EQ(Body(kLoginPath), "username=li%20lei&pwd=p%26w%3D1&appid=app%209&device=device-42&version=1000000");
  EXPECT_EQ(Body("/ucenter/user/register_with_username"),
            "username=han&pwd=x%2By&appid=app%209&device=device-42&version=1000000");
  // A visitor has no account yet, so the form starts at appid, without the username and pwd
  // fields.
  EXPECT_EQ(Body("/ucenter/user/login_with_visitor"), "appid=app%209&device=device-42&version=1000000");
  EXPECT_EQ(Body("/ucenter/user/bind_card"), "cardname=Wang%20Wu&cardid=11010519491231002X&token=tok%2F1");
  EXPECT_EQ(server.Requests(kLoginPath).back().method, "POST");
  EXPECT_EQ(waiting, 0);  // every busy indicator shown was hidden again
  EXPECT_TRUE(tips.empty());
}

TEST_F(KBPassLoginTest, ALogInReplyStoresTheAccountAndGivesTheLogInData) {
  server.Route(kLoginPath, Json(kOkReply));
  const auto data = Answer([](auto cb) { KBPassLogin::Login("li lei", "typed", cb); });
  // The reply's open_id comes back under the name openid, and the app id appears unencoded because
  // this is JSON and not a form.
  EXPECT_EQ(data->ToString(), R"({"type":"kibu","appid":"app 9","openid":"open-7","token":"tok-SECRET"})");
  EXPECT_TRUE(KBPassLogin::isBindCard);
  EXPECT_EQ(KBPassLogin::Username(), "li lei");
  // The account centre's password wins over the one typed, so a later automatic log-in posts what
  // the service handed out.
  EXPECT_EQ(KBPassLogin::Password(), "s3cr&t=pw");

  // Without "data" nothing new is stored and the identity is cleared, yet the log-in holds.
  server.Route(kLoginPath, Json(R"({"code":0})"));
  const auto bare = Answer([](auto cb) { KBPassLogin::Login("li lei", "typed", cb); });
  EXPECT_EQ(bare->ToString(), R"({"type":"kibu","appid":"app 9","openid":"","token":""})");
  EXPECT_FALSE(KBPassLogin::isBindCard);
  // Still the value from the first reply: a reply without "data" clears the identity and the
  // binding flag but leaves the stored password alone.
  EXPECT_EQ(KBPassLogin::Password(), "s3cr&t=pw");
}

TEST_F(KBPassLoginTest, FailedRepliesGiveNullAfterOneTip) {
  struct Case {
    LocalHttpServer::Response reply;
    std::string tip;
  };
  // The service's own "msg" is shown when there is one. A reply without it and a reply that is not
  // JSON share one key, while an HTTP failure has a key of its own ending in _1.
  const std::vector<Case> cases = {
      {Json(R"({"code":3,"msg":"密码错误"})"), "密码错误"},
      {Json(R"({"code":3})"), "GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK"},
      {Json("<html>busy</html>"), "GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK"},
      {LocalHttpServer::Response{.status = 500}, "GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK_1"},
  };
  for (const Case& c : cases) {
    // Tips pile up across the loop, so they are cleared to let the comparison below demand exactly
    // one tip per failure.
    tips.clear();
    server.Route("/ucenter/user/login_with_visitor", c.reply);
    const auto data = Answer([](auto cb) { KBPassLogin::QuickLogin(cb); });
    // The star unwraps the optional, so this tests the JObject itself: an answer did arrive, and
    // it is null.
    EXPECT_FALSE(*data) << c.tip;
    EXPECT_EQ(tips, std::vector<std::string>{c.tip});
    EXPECT_EQ(waiting, 0);
  }
}

TEST_F(KBPassLoginTest, BindingRepliesSetTheFlagAndExplainFailures) {
  struct Case {
    std::string body;
    bool bound;
    std::vector<std::string> tips;
  };
  // Unlike the log-ins, a missing "msg" and an unreadable reply give the same fixed sentence here.
  // Success gives no tip.
  const std::vector<Case> cases = {
      {R"({"code":0})", true, {}},
      {R"({"code":5})", false, {"实名认证失败"}},
      {R"({"code":5,"msg":"号码不符"})", false, {"号码不符"}},
      {"not json", false, {"实名认证失败"}},
  };
  for (const Case& c : cases) {
    tips.clear();
    // The flag starts as true, so a failed binding has to clear it; starting from false, a flag
    // left untouched would go unnoticed.
    KBPassLogin::isBindCard = true;
    server.Route("/ucenter/user/bind_card", Json(c.body));
    std::optional<bool> bound;
    KBPassLogin::BindCard("Wang", "110", [&](bool b) { bound = b; });
    // Checked before any pumping: the busy indicator is up as soon as BindCard returns.
    EXPECT_EQ(waiting, 1);
    ASSERT_TRUE(PumpUntil([&] { return bound.has_value(); }));
    EXPECT_EQ(*bound, c.bound) << c.body;
    EXPECT_EQ(KBPassLogin::isBindCard, c.bound);
    EXPECT_EQ(tips, c.tips) << c.body;
    EXPECT_EQ(waiting, 0);
  }
}

TEST_F(KBPassLoginTest, StalledPostsTimeOutAfterTwentySeconds) {
  // With a manual clock the twenty seconds are stepped through by Tick instead of being waited for
  // in real time.
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  LocalHttpServer::Response stall;
  stall.neverAnswer = true;
  server.Route(kLoginPath, stall);
  server.Route("/ucenter/user/bind_card", stall);

  std::optional<JObject> data;
  std::optional<bool> bound;
  KBPassLogin::Login("li", "pw", [&](const JObject& d) { data = d; });
  KBPassLogin::BindCard("Wang", "110", [&](bool b) { bound = b; });
  // Both posts must have reached the server before time moves on, so that what runs out is the
  // wait for a reply.
  ASSERT_TRUE(PumpUntil([&] { return server.Hits(kLoginPath) == 1 && server.Hits("/ucenter/user/bind_card") == 1; }));
  // Nineteen ticks of one second stay below the limit of twenty. The two that follow make 21,
  // which leaves a second to spare beyond the limit.
  for (int i = 0; i < 19; ++i) Engine::Runtime::Tick(1);
  EXPECT_FALSE(data.has_value());
  for (int i = 0; i < 2; ++i) Engine::Runtime::Tick(1);
  ASSERT_TRUE(data.has_value());
  EXPECT_FALSE(*data);
  // Comparing the optional with false also fails if no answer came, so this proves that the
  // callback ran.
  EXPECT_EQ(bound, false);
  // The order follows the calls: the log-in reports its request-failure key first, then the
  // binding passes on the bare error text.
  EXPECT_EQ(tips, (std::vector<std::string>{"GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK_1", "TimeOut"}));
  EXPECT_EQ(waiting, 0);
}

TEST_F(KBPassLoginTest, AutoLogInPostsOnlyWithBothStoredValues) {
  server.Route(kLoginPath, Json(kOkReply));
  KBPassLogin::SetUsername("li lei");
  const auto none = Answer([](auto cb) { KBPassLogin::AutoLogin(cb); });
  EXPECT_FALSE(*none);
  // Null alone could also come from a refused post; zero hits shows that nothing was sent without
  // a stored password.
  EXPECT_EQ(server.Hits(kLoginPath), 0);

  KBPassLogin::SetPassword("stored pw");
  std::optional<JObject> data;
  KBPassLogin::AutoLogin([&](const JObject& d) { data = d; });
  EXPECT_FALSE(data.has_value());  // the start-up waits for the account centre's answer
  ASSERT_TRUE(PumpUntil([&] { return data.has_value(); }));
  EXPECT_TRUE(*data);
  EXPECT_EQ(server.Requests(kLoginPath).back().FormField("pwd"), "stored pw");
}

TEST_F(KBPassLoginTest, ThePasswordIsKeptUnderThisInstallationsOwnKey) {
  KBPassLogin::SetPassword("hunter2");
  struct stat info {};
  // Storing a password is enough to create the key file. The assertion stops the test here because
  // info holds nothing useful if stat fails.
  ASSERT_EQ(::stat(KBPassKey::File().c_str(), &info), 0);
  // The mask drops the file-type bits and keeps the permissions; 0600 lets the owner alone read
  // and write the key.
  EXPECT_EQ(info.st_mode & 0777, 0600);

  // The encrypted store deciphers with the build's key to a cipher text, not the password.
  const std::string stored = EncryptedPrefs::GetString(KBPassLogin::KBPASS_PASSWORD, "");
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("hunter2"), std::string::npos);
  EXPECT_EQ(KBPassLogin::Password(), "hunter2");

  // Another installation's key cannot read it: the password reads as empty and is not posted.
  std::filesystem::remove(KBPassKey::File());
  EXPECT_EQ(KBPassLogin::Password(), "");
  // With a username stored as well, the unreadable password is the one value missing when the
  // automatic log-in is tried.
  KBPassLogin::SetUsername("li");
  const auto none = Answer([](auto cb) { KBPassLogin::AutoLogin(cb); });
  EXPECT_FALSE(*none);
}

TEST_F(KBPassLoginTest, LogLinesCarryNoSecretsAndTheUserCentreAddressIsEncoded) {
  server.Route(kLoginPath, Json(kOkReply));
  // The reply repeats the card number, so logging either the form or the reply would be caught
  // below.
  server.Route("/ucenter/user/bind_card", Json(R"({"code":0,"data":{"card":"11010519491231002X"}})"));
  Answer([](auto cb) { KBPassLogin::Login("li lei", "typed-PW", cb); });
  std::optional<bool> bound;
  KBPassLogin::BindCard("Wang", "11010519491231002X", [&](bool b) { bound = b; });
  ASSERT_TRUE(PumpUntil([&] { return bound.has_value(); }));
  // Opened after the log-in, since the address carries the openid and token that the reply
  // supplied.
  KBPassLogin::OpenUserCenter();

  const auto opened = host->CallsTo(IdOf("openWebView"));
  ASSERT_EQ(opened.size(), 1u);
  const std::string url = std::get<std::string>(opened[0].args.at(0));
  // The whole JSON object is one encoded query value: %7B and %7D are its braces, %22 its quotes
  // and %2C its commas. It contains the token, which is why the page's name is among the texts
  // barred from the log.
  EXPECT_EQ(url, server.Url("") + "/user/my.html?data=" +
                     "%7B%22appid%22%3A%22app%209%22%2C%22device%22%3A%22device-42%22%2C%22openid%22%3A%22open-7%22"
                     "%2C%22token%22%3A%22tok-SECRET%22%2C%22username%22%3A%22li%20lei%22%2C%22redirect%22%3Afalse%7D");

  // These two checks show that log-in lines were written at all; the loop below would pass on an
  // empty log.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[KBPass] Login"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "li lei"));
  for (const auto& entry : log.Entries()) {
    // The typed and the returned password are both searched for, and the quoted "code" key would
    // betray a reply body logged whole.
    for (const char* secret : {"typed-PW", "s3cr&t=pw", "tok-SECRET", "11010519491231002X", "my.html", "\"code\""})
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
  }
}

TEST_F(KBPassLoginTest, PageAddressesAreOnTheAccountCentre) {
  EXPECT_EQ(KBPassLogin::FindPassword(), server.Url("/ucenter/user/reset_password.html"));
  EXPECT_EQ(KBPassLogin::UserAgreement(), server.Url("/ucenter/user/license.html"));
}

}  // namespace
}  // namespace Gomoku::Test
