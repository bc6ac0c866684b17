// The game-centre client end to end against the loopback service: request
// framing, outcomes, sessions on a manual clock, the event queue across
// uploads, failures and a simulated crash, the remote configuration, the
// heartbeat, the former version's settings and the service's addresses.
#include "framework/gamecenter/OriGameCenter.h"

#include <filesystem>
#include <optional>

#include "engine/Application.h"
#include "engine/Log.h"
#include "tests/framework/gamecenter/GameCenterFixture.h"

namespace OriPlugin::OriGameCenter::Test {
namespace {

namespace fs = std::filesystem;
using Files = GameCenterFiles;

// Records what one RequestAPI call delivered. ret stays an invalid token when there was no result,
// and calls tells a single answer from a repeated one.
struct Outcome {
  std::string netErr, err;
  JToken ret;
  int calls = 0;
};

class OriGameCenterTest : public GameCenterTest {
 protected:
  Outcome Request(const std::string& action, const JObject& param) {
    Outcome outcome;
    OriGameCenter::RequestAPI(action, param, [&](const std::string& netErr, const std::string& err, const JToken& ret) {
      // The old calls value is read while the new Outcome is being built, before the assignment
      // replaces the whole struct, so the count survives.
      outcome = {netErr, err, ret, outcome.calls + 1};
    });
    // Callbacks are delivered from frames, so the wait has to pump them; blocking the thread would
    // never see an answer.
    EXPECT_TRUE(PumpUntil([&] { return outcome.calls > 0; })) << action << " never answered";
    return outcome;
  }
};

TEST_F(OriGameCenterTest, RequestIsARawDeflatePostOfTheParametersUnderTheActionsPath) {
  // The service echoes what it received, as one text.
  server_.Handle("/api/feedback/redpoint", [](const LocalHttpServer::Request& request) {
    // A header the client did not send reads as "-". The expected text relies on this to show that
    // transfer-encoding is absent.
    const auto header = [&](const char* name) {
      const auto found = request.headers.find(name);
      return found == request.headers.end() ? std::string("-") : found->second;
    };
    const std::string seen = request.method + "|" + header("content-type") + "|" + header("content-encoding") + "|" +
                             header("transfer-encoding") + "|" + header("content-length") + "|" + Inflate(request.body);
    JObject reply;
    reply.Add("P", seen);
    return LocalHttpServer::Response{200, reply.ToString()};
  });
  JObject param;
  param.Add("appId", "a");
  param.Add("uid", "名字");
  const Outcome outcome = Request("Feedback.RedPoint", param);
  ASSERT_EQ(outcome.netErr, "");
  const std::string expectedJson = R"({"P":{"appId":"a","uid":"\u540D\u5B57"}})";
  // The size of the compressed body as it arrived, which the Content-Length header must match.
  const size_t sent = server_.Requests("/api/feedback/redpoint")[0].body.size();
  EXPECT_EQ(outcome.ret.AsString(), "POST|application/json|deflate|-|" + std::to_string(sent) + "|" + expectedJson)
      << "one piece with its length, not chunked";
}

TEST_F(OriGameCenterTest, EachKindOfOutcomeReachesTheCallbackOnce) {
  struct Case {
    std::string name;
    LocalHttpServer::Response response;
    bool netErr;
    std::string err;
    std::string ret;  // compact text of the result, "" for none
  };
  // The error member counts only when it is text: {"E":5} yields neither an error nor a result. A
  // failing status takes precedence over the body, so the "P" sent along with 500 never reaches
  // the callback.
  const std::vector<Case> cases = {
      {"text", {200, "not json"}, false, "Response format error!", ""},
      {"array", {200, "[1,2]"}, false, "Response format error!", ""},
      {"error", {200, R"({"E":"bad appId"})"}, false, "bad appId", ""},
      {"result", {200, R"({"P":{"a":1}})"}, false, "", R"({"a":1})"},
      {"no result", {200, R"({"E":5})"}, false, "", ""},
      {"status", {500, R"({"P":1})"}, true, "", ""},
  };
  for (const Case& c : cases) {
    // Every round registers the same path again, replacing the answer of the round before.
    server_.Route("/api/test/case", c.response);
    const Outcome outcome = Request("Test.Case", JObject());
    EXPECT_EQ(outcome.calls, 1) << c.name;
    EXPECT_EQ(!outcome.netErr.empty(), c.netErr) << c.name << ": " << outcome.netErr;
    EXPECT_EQ(outcome.err, c.err) << c.name;
    // An invalid token is mapped to an empty string, which keeps "no result" apart from any JSON
    // value, since even null would print as text.
    EXPECT_EQ(outcome.ret.IsValid() ? outcome.ret.ToString() : "", c.ret) << c.name;
  }
}

TEST_F(OriGameCenterTest, AnUnreachableServiceIsANetworkError) {
  // Port 1 on the loopback address normally has no listener, so the connection is refused at once
  // instead of running into a time limit.
  OriGameCenter::SetBaseUrl("http://127.0.0.1:1");
  const Outcome outcome = Request("Test.Case", JObject());
  EXPECT_FALSE(outcome.netErr.empty());
  EXPECT_EQ(outcome.err, "");
}

TEST_F(OriGameCenterTest, AFailingCallbackIsLoggedAndGoesNoFurther) {
  server_.Route("/api/test/case", {200, R"({"P":1})"});
  Engine::LogCapture log;
  bool called = false;
  OriGameCenter::RequestAPI("Test.Case", JObject(), [&](const std::string&, const std::string&, const JToken&) {
    called = true;
    throw std::runtime_error("listener broke");
  });
  ASSERT_TRUE(PumpUntil([&] { return called; }));
  // Two more frames show that the loop still runs after the exception. Had it escaped from Tick,
  // it would have ended the test here.
  Frames(2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "listener broke"));
}

TEST_F(OriGameCenterTest, FirstStartOpensOneSessionAndAccountsFollowTheRules) {
  Engine::Application::SetInternetReachable(false);  // keep the events in their files
  InitClient();
  ASSERT_EQ(OriGameCenter::SessionID().size(), 32u);
  EXPECT_EQ(OriGameCenter::SessionStart(), kStart);
  // The session file is compared as a whole text, so the order of its members is pinned too: id,
  // start, then last alive time. Right after Init both times equal kStart.
  const JObject session = Files::ReadObject(Files::Path(Files::kSession));
  EXPECT_EQ(session.ToString(), R"({"se":")" + OriGameCenter::SessionID() + R"(","start":)" +
                                    std::to_string(kStart) + R"(,"last":)" + std::to_string(kStart) + "}");
  ASSERT_EQ(EventFiles().size(), 1u);
  EXPECT_EQ(EventsIn(EventFiles()[0]).ToString(),
            R"([{"type":"open","sid":")" + OriGameCenter::SessionID() + R"(","time":)" + std::to_string(kStart) + "}]");

  const std::string first = OriGameCenter::SessionID();
  // Traces the account rules. The first account only adds a login to the running session and
  // repeating it adds nothing. The change to "42" starts a second session, whose open still
  // carries the old uid, and then logs in the new one, which gives open, login, open, login.
  OriGameCenter::SetAccount("device-1", "none");
  EXPECT_EQ(OriGameCenter::SessionID(), first) << "the first account opens no session";
  OriGameCenter::SetAccount("device-1", "none");  // same account: nothing
  OriGameCenter::SetAccount("42", "Li");
  EXPECT_NE(OriGameCenter::SessionID(), first);
  const JArray events = EventsIn(EventFiles()[0]);
  EXPECT_EQ(Types(events), (std::vector<std::string>{"open", "login", "open", "login"}));
  EXPECT_EQ(events[1]["uid"].AsString(), "device-1");
  EXPECT_EQ(events[2]["uid"].AsString(), "device-1") << "the new session names the previous account";
  EXPECT_EQ(events[3].ToString(), R"({"type":"login","time":)" + std::to_string(kStart) + R"(,"sid":")" +
                                      OriGameCenter::SessionID() + R"(","uid":"42","name":"Li"})");
  EXPECT_EQ(OriGameCenter::CurUid(), "42");
}

// Calling Init again stands for the app coming back. The time away is the current time minus the
// last alive time in the session file, and the test fixes the limit only to somewhere between the
// 20 s that resume and the 40 s that do not.
TEST_F(OriGameCenterTest, ResumeKeepsOrClosesTheSessionByTheTimeAway) {
  Engine::Application::SetInternetReachable(false);
  InitClient();
  Frames(1);  // the first frame writes the session at once
  const std::string first = OriGameCenter::SessionID();

  clock_->Advance(20);
  OriGameCenter::Init(config_);
  EXPECT_EQ(OriGameCenter::SessionID(), first) << "20 s away: the session goes on";

  // One frame of 5 s makes the periodic write due. The value is read back from the file because
  // the close event must carry exactly this time, not the time of the return.
  Frames(1, 5.0f);  // the next session write, 5 s on
  const int64_t last = Files::ReadObject(Files::Path(Files::kSession))["last"].AsLong();
  clock_->Advance(40);
  OriGameCenter::Init(config_);
  EXPECT_NE(OriGameCenter::SessionID(), first);
  const JArray events = EventsIn(EventFiles().back());
  ASSERT_EQ(Types(events), (std::vector<std::string>{"open", "close", "open"}));
  EXPECT_EQ(events[1]["sid"].AsString(), first);
  EXPECT_EQ(events[1]["time"].AsLong(), last) << "closed at its last alive time";

  const std::string second = OriGameCenter::SessionID();
  // The stored last alive time now lies more than an hour in the future, so the time away is
  // negative. That must not count as a short absence that resumes the session.
  clock_->SetUnixMilliseconds((kStart - 3600) * 1000);  // the clock went back
  OriGameCenter::Init(config_);
  EXPECT_NE(OriGameCenter::SessionID(), second);
  EXPECT_EQ(Types(EventsIn(EventFiles().back())), (std::vector<std::string>{"open", "close", "open", "open"}))
      << "a new session, without a close";
}

TEST_F(OriGameCenterTest, SessionWritesRunOnUnscaledTime) {
  Engine::Application::SetInternetReachable(false);
  InitClient();
  Engine::Time::SetTimeScale(0);
  Frames(1);
  // The frame before wrote at kStart, about 0.1 s in. The next write is due 5 s later, which gives
  // kStart + 5, and the one after that would fall at about 10.1 s, beyond the 6.1 s run here.
  Frames(60, 0.1f);
  EXPECT_EQ(Files::ReadObject(Files::Path(Files::kSession))["last"].AsLong(), kStart + 5)
      << "written every 5 s although the game time stands still";
}

TEST_F(OriGameCenterTest, UploadsSendTheOldestFileInBatchesOfFiftyAtMostEveryFiveSeconds) {
  Engine::Application::SetInternetReachable(false);
  InitClient();
  // Sixty events in one file, as a merge can leave it.
  JArray sixty;
  for (int i = 0; i < 60; ++i) {
    JObject e;
    e.Add("type", "login");
    e.Add("n", i);
    sixty.Add(e);
  }
  // The number in the name orders the files. This one is 100 s older than the current file that
  // Init began, so it has to be sent first.
  Files::WriteJson(Files::EventFile(kStart - 100), sixty);
  // The network comes back only once the file is in place; otherwise an earlier frame could
  // already send the current file.
  Engine::Application::SetInternetReachable(true);

  Frames(1);  // the first frame tests at once
  ASSERT_TRUE(PumpUntilUploaded());
  auto uploads = Params("Report.Upload");
  ASSERT_EQ(uploads.size(), 1u);
  // Events 0 to 49 go in the first batch, and events 50 to 59 stay for the second.
  EXPECT_EQ(uploads[0]["logs"].AsArray().Count(), 50);
  EXPECT_EQ(uploads[0]["logs"][49]["n"].AsInt(), 49);
  EXPECT_EQ(EventsIn(kStart - 100).Count(), 10) << "the rest stays in its file";

  Frames(40, 0.1f);  // 4 s: too soon for the next upload
  EXPECT_EQ(Params("Report.Upload").size(), 1u);
  // Three more seconds bring the total to about 7 s, past the 5 s pause.
  Frames(30, 0.1f);
  // Both conditions are needed. The service records the body before it replies, so a count of 2
  // alone can be seen while the client has not yet handled the reply and removed the sent events.
  ASSERT_TRUE(PumpUntil([&] { return Params("Report.Upload").size() == 2 && !OriGameCenter::IsSendingLog(); }));
  uploads = Params("Report.Upload");
  EXPECT_EQ(uploads[1]["logs"].AsArray().Count(), 10);
  EXPECT_EQ(uploads[1]["logs"][0]["n"].AsInt(), 50);
  EXPECT_FALSE(Files::Exists(Files::EventFile(kStart - 100)));
  EXPECT_FALSE(uploads[1].ToString().find("appId") != std::string::npos) << "no open event: no app values";

  // The current file's open event goes next, with the app's values.
  Frames(70, 0.1f);
  ASSERT_TRUE(PumpUntil([&] { return Params("Report.Upload").size() == 3 && !OriGameCenter::IsSendingLog(); }));
  const JObject third = Params("Report.Upload")[2];
  EXPECT_EQ(third["appId"].AsString(), "gomoku-test");
  EXPECT_EQ(third["pkgType"].AsString(), "desktop");
  EXPECT_EQ(third["pkgVersion"].AsString(), "12.3");
  EXPECT_EQ(third["udid"].AsString(), "device-1");
  EXPECT_EQ(third["info"].ToString(), R"({"os":"Linux"})");
  // An event file disappears once its last event is delivered, even if it was the current one.
  EXPECT_TRUE(EventFiles().empty());
}

TEST_F(OriGameCenterTest, EventsAddedDuringAnUploadWaitInThePendingFile) {
  LocalHttpServer::Response slow{200, R"({"P":{}})"};
  // The delay keeps the upload in flight while SetAccount runs below. Without it the reply could
  // arrive first and the login would go straight into the current file.
  slow.delay = std::chrono::milliseconds(300);
  server_.Route(Path("Report.Upload"), slow);
  InitClient();
  Frames(1);
  ASSERT_TRUE(OriGameCenter::IsSendingLog());
  OriGameCenter::SetAccount("7", "Wu");
  // While a batch is being sent, its file is left alone, so that removing the sent events
  // afterwards cannot take a newer one along.
  EXPECT_EQ(Types(Files::ReadArray(Files::Path(Files::kPending))), std::vector<std::string>{"login"});
  ASSERT_TRUE(PumpUntilUploaded());
  EXPECT_FALSE(Files::Exists(Files::Path(Files::kPending)));
  // Once the upload ends, the pending events are moved into the numbered files and the pending
  // file is deleted.
  EXPECT_EQ(QueuedTypes(), std::vector<std::string>{"login"}) << "the sent open is gone, the login waits";
}

TEST_F(OriGameCenterTest, AFailedUploadKeepsItsFileAndIsTriedAgain) {
  // Registered with Route and not with Answer, so these failed uploads are not recorded. That is
  // why Params counts exactly one upload after the retry below.
  server_.Route(Path("Report.Upload"), {503, "down"});
  Engine::LogCapture log;
  InitClient();
  Frames(1);
  ASSERT_TRUE(PumpUntilUploaded());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[OriGameCenter] Report failed: "));
  EXPECT_EQ(QueuedTypes(), std::vector<std::string>{"open"});
  AnswerUploads([](const JObject&) { return std::string(R"({"E":"stale session"})"); });
  // Six seconds of frames pass the 5 s pause between uploads, so the failed file is tried again.
  Frames(60, 0.1f);
  ASSERT_TRUE(PumpUntil([&] { return Params("Report.Upload").size() == 1 && !OriGameCenter::IsSendingLog(); }));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[OriGameCenter] Report error: stale session"));
  EXPECT_TRUE(QueuedTypes().empty()) << "an error text counts as delivered";
}

TEST_F(OriGameCenterTest, AnOpenEventWithoutAppIdIsNotSentAndTheQueueStaysUsable) {
  Engine::LogCapture log;
  config_ = std::make_shared<TestConfig>();
  // The id has to be emptied before Init, because the first frame already tries to upload the open
  // event that Init queues.
  config_->appId = "";
  OriGameCenter::Init(config_);
  Frames(1);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[OriGameCenter] Report failed: AppID is null"));
  // The refusal happens before anything is sent. If the sending state stayed set, every later
  // event would be parked in the pending file.
  EXPECT_FALSE(OriGameCenter::IsSendingLog());
  EXPECT_EQ(server_.Hits(Path("Report.Upload")), 0);
}

TEST_F(OriGameCenterTest, AStoredEventWithoutATypeTextDoesNotParkLaterEventsForTheRun) {
  Engine::Application::SetInternetReachable(false);
  InitClient();
  // The type is a number where text is expected, so preparing the upload fails locally. Being
  // older than the current file, this one is picked first.
  Files::WriteText(Files::EventFile(kStart - 50), R"([{"type":5}])");
  Engine::Application::SetInternetReachable(true);
  Engine::LogCapture log;
  Frames(1);
  EXPECT_FALSE(OriGameCenter::IsSendingLog());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[OriGameCenter] Report failed: "));
  // With no upload running, a new event is written directly to the current file, so a pending file
  // here would mean that the sending state was stuck.
  OriGameCenter::SetAccount("9", "Zhao");
  EXPECT_FALSE(Files::Exists(Files::Path(Files::kPending))) << "later events join the current file";
}

TEST_F(OriGameCenterTest, ACrashBetweenWritesLosesAndDoublesNothing) {
  LocalHttpServer::Response never{200, ""};
  // Leaves the upload open for as long as the test runs, so the client is still sending when it is
  // reset.
  never.neverAnswer = true;
  server_.Route(Path("Report.Upload"), never);
  InitClient();
  Frames(1);
  ASSERT_TRUE(OriGameCenter::IsSendingLog());
  OriGameCenter::SetAccount("1", "A");
  // At this point the numbered file holds the unsent open, and the pending file holds login, open
  // and login.
  OriGameCenter::SetAccount("2", "B");
  // The process dies here: the upload never ends, the files stay as they are.
  OriGameCenter::Reset();
  // The reset is followed by the same clock, so the restarted client finds almost no time away and
  // resumes the stored session. A new clock value could add a close and another open to the
  // expected list.
  Engine::Runtime::Reset();
  Engine::Time::SetClock(clock_);
  Engine::Application::SetInternetReachable(false);
  InitClient();
  // Init itself merges the leftover pending file into the numbered ones, without waiting for an
  // upload.
  EXPECT_FALSE(Files::Exists(Files::Path(Files::kPending)));
  EXPECT_EQ(QueuedTypes(), (std::vector<std::string>{"open", "login", "open", "login"}))
      << "the unsent open, then the pending login, open and login, once each";
}

TEST_F(OriGameCenterTest, DamagedFilesCountAsEmpty) {
  std::error_code ec;
  // Init has not run yet, so the event folder has to be made by hand before files can be planted
  // in it.
  fs::create_directories(Files::Path(Files::kEventFolder), ec);
  // Covers a cut-off object, a cut-off array, plain text, control bytes, an object where an array
  // belongs, and an event file whose name is no number. None of them may stop Init.
  Files::WriteText(Files::Path(Files::kSession), "{\"se\":");
  Files::WriteText(Files::Path(Files::kParam), "[");
  Files::WriteText(Files::Path(Files::kConfig), "nonsense");
  Files::WriteText(Files::EventFile(kStart - 10), "\x01\x02");
  Files::WriteText(Files::Path(Files::kPending), "{}");
  Files::WriteText(Files::Path(Files::kEventFolder) / "notes", "[]");
  Engine::Application::SetInternetReachable(false);
  InitClient();
  EXPECT_EQ(OriGameCenter::SessionID().size(), 32u);
  EXPECT_EQ(OriGameCenter::HbInterval(), 0);
  EXPECT_EQ(OriGameCenter::Config().ToString(), "{}");
  // The damaged file is the newest numbered one and reads as an empty list, hence not full, so
  // Init continues it and overwrites its content with the first open event.
  EXPECT_EQ(Types(EventsIn(kStart - 10)), std::vector<std::string>{"open"}) << "the damaged file became the current one";
}

TEST_F(OriGameCenterTest, TheRemoteConfigurationAndHeartbeatComeWithUploadReplies) {
  AnswerUploads([](const JObject&) { return std::string(R"({"P":{"hbTime":2,"config":{"ShowAds":false}}})"); });
  Answer("Report.Alive", [](const JObject&) { return std::string(R"({"P":null})"); });
  std::vector<std::string> seen;
  // Has to be set before Init, which raises it. With nothing stored yet, the first call brings an
  // empty object.
  OriGameCenter::SetOnConfigInited([&](const JObject& config) { seen.push_back(config.ToString()); });
  InitClient();
  EXPECT_EQ(seen, std::vector<std::string>{"{}"}) << "raised at the end of Init";
  Frames(1);
  ASSERT_TRUE(PumpUntilUploaded());
  EXPECT_EQ(seen.back(), R"({"ShowAds":false})");
  EXPECT_EQ(OriGameCenter::HbInterval(), 2);
  // The reply's hbTime is stored under the name hbInterval, apart from the configuration, which
  // has its own file.
  EXPECT_EQ(Files::ReadObject(Files::Path(Files::kParam)).ToString(), R"({"hbInterval":2})");

  // 21 frames of 0.1 s make 2.1 s, just past the 2 s interval that the reply has set.
  Frames(21, 0.1f);
  ASSERT_TRUE(PumpUntil([&] { return !Params("Report.Alive").empty(); }));
  EXPECT_EQ(Params("Report.Alive")[0].ToString(), R"({"sessionId":")" + OriGameCenter::SessionID() + "\"}");

  // The next run starts from the stored configuration.
  OriGameCenter::Reset();
  Engine::Runtime::Reset();
  Engine::Time::SetClock(clock_);
  seen.clear();
  OriGameCenter::SetOnConfigInited([&](const JObject& config) { seen.push_back(config.ToString()); });
  // Offline, so the configuration seen next can only come from the files.
  Engine::Application::SetInternetReachable(false);
  InitClient();
  EXPECT_EQ(seen, std::vector<std::string>{R"({"ShowAds":false})"});
  EXPECT_EQ(OriGameCenter::HbInterval(), 2);
}

TEST_F(OriGameCenterTest, NoNetworkMeansNoUploadAndNoHeartbeat) {
  Engine::Application::SetInternetReachable(false);
  InitClient();
  // Ten seconds cover two upload periods, so an upload that was merely late would show up.
  Frames(100, 0.1f);
  EXPECT_EQ(server_.Hits(Path("Report.Upload")), 0);
  EXPECT_EQ(QueuedTypes(), std::vector<std::string>{"open"});
}

TEST_F(OriGameCenterTest, AFullCurrentFileStartsANewOneAndPrunesOldFiles) {
  Engine::Application::SetInternetReachable(false);
  // One file lies past the age limit and one is an hour old; the third, with 49 events, is one
  // short of full.
  const int64_t fifteenDays = 15 * 24 * 3600;
  std::error_code ec;
  fs::create_directories(Files::Path(Files::kEventFolder), ec);
  Files::WriteText(Files::EventFile(kStart - fifteenDays), R"([{"type":"login"}])");
  Files::WriteText(Files::EventFile(kStart - 3600), R"([{"type":"login"}])");
  JArray fortyNine;
  for (int i = 0; i < 49; ++i) fortyNine.Add(JObject::Parse(R"({"type":"login"})"));
  Files::WriteJson(Files::EventFile(kStart - 60), fortyNine);
  InitClient();  // the newest file, not full, goes on as the current file: its open makes 50
  // Init prunes nothing: the old file is still there. It goes only when the next event finds the
  // current file full and a new one is begun.
  ASSERT_EQ(EventFiles().size(), 3u);
  EXPECT_EQ(EventsIn(kStart - 60).Count(), 50);
  // This login would be the 51st event, so it opens a new file numbered with the current time,
  // kStart.
  OriGameCenter::SetAccount("x", "y");
  EXPECT_EQ(EventFiles(), (std::vector<int64_t>{kStart - 3600, kStart - 60, kStart}))
      << "the 15-day-old file went, the young one stayed, a new current file began";
  EXPECT_EQ(EventsIn(kStart).Count(), 1);
}

TEST_F(OriGameCenterTest, TheFormerVersionsSettingsMoveIntoTheFiles) {
  // The former settings are all texts: the interval is a number in a string, the session is
  // "id,start", and the last alive time has a key of its own.
  store_->SetString("ORI_HB_INTERVAL", "15");
  store_->SetString("ORI_CONFIG", R"({"k":1})");
  store_->SetString("ORI_ALIVE", std::to_string(kStart - 10));
  store_->SetString("ORI_SESSION_NOW", "oldsession," + std::to_string(kStart - 20));
  store_->SetString("ORI_SESSION_LOG", R"([{"type":"login","uid":"5"}])");
  Engine::Application::SetInternetReachable(false);
  InitClient();
  // The keys are removed after the move, so a later start has nothing left to import over newer
  // files.
  for (const char* key : {"ORI_HB_INTERVAL", "ORI_CONFIG", "ORI_ALIVE", "ORI_SESSION_NOW", "ORI_SESSION_LOG"})
    EXPECT_FALSE(store_->HasKey(key)) << key;
  EXPECT_EQ(OriGameCenter::HbInterval(), 15);
  EXPECT_EQ(OriGameCenter::Config().ToString(), R"({"k":1})");
  EXPECT_EQ(OriGameCenter::SessionID(), "oldsession") << "10 s since its last alive time: it goes on";
  // There is only the imported login. A resumed session adds no open event.
  EXPECT_EQ(QueuedTypes(), std::vector<std::string>{"login"});
}

TEST_F(OriGameCenterTest, AMalformedFormerSessionWritesNothing) {
  // In turn: no comma, an empty id, a start that is no number, and a start of zero.
  for (const char* value : {"nocomma", ",5", "id,abc", "id,0"}) {
    OriGameCenter::Reset();
    // Without this the next round would resume the session that the previous round stored, and the
    // malformed setting would not be put to the test.
    Files::Remove(Files::Path(Files::kSession));
    // The alive time is the current time, so a well-formed session would be resumed here. Only the
    // malformed value can be the reason for a new one.
    store_->SetString("ORI_ALIVE", std::to_string(kStart));
    store_->SetString("ORI_SESSION_NOW", value);
    Engine::Application::SetInternetReachable(false);
    InitClient();
    EXPECT_NE(OriGameCenter::SessionID(), "id") << value;
    EXPECT_FALSE(store_->HasKey("ORI_SESSION_NOW"));
  }
}

TEST_F(OriGameCenterTest, AddressesCarryTheirValuesPercentEncoded) {
  EXPECT_EQ(OriGameCenter::CheckUpdateURL(), server_.Url("/api/update/check"));
  // Before Init there is neither a config nor an account, so the address carries just an empty
  // uid.
  EXPECT_EQ(OriGameCenter::FeedBackURL(), server_.Url("/feedback?uid="));
  Engine::Application::SetInternetReachable(false);
  InitClient();
  // An account id with "&" and "=" in it must stay one value and not add a parameter of its own.
  OriGameCenter::SetAccount("12&x=1", "n");
  EXPECT_EQ(OriGameCenter::FeedBackURL(), server_.Url("/feedback?appId=gomoku-test&udid=device-1&uid=12%26x%3D1"));
  // The third argument ends up as token and the second as kibuToken. "+" has to become %2B, since
  // form decoding would read a bare plus as a space.
  EXPECT_EQ(OriGameCenter::GetBindUrl("k1", "tok/en+", "g#t"),
            server_.Url("/bind?appId=gomoku-test&uid=12%26x%3D1&token=g%23t&kibuAppId=k1&kibuToken=tok%2Fen%2B"));
}

TEST_F(OriGameCenterTest, TheFeedbackMarkIsFalseOnAnyFailure) {
  struct Case {
    LocalHttpServer::Response response;
    bool expected;
  };
  // The second case checks that only a JSON boolean counts: the text "yes" is not taken for true.
  for (const Case& c : std::vector<Case>{{{200, R"({"P":true})"}, true},
                                         {{200, R"({"P":"yes"})"}, false},
                                         {{200, R"({"E":"no"})"}, false},
                                         {{404, ""}, false}}) {
    server_.Route(Path("Feedback.RedPoint"), c.response);
    // Starts empty so that an answer of false can be told from a callback that never came.
    std::optional<bool> mark;
    OriGameCenter::CheckFeedbackRedPoint("ignored", [&](bool value) { mark = value; });
    ASSERT_TRUE(PumpUntil([&] { return mark.has_value(); }));
    EXPECT_EQ(*mark, c.expected) << c.response.body;
  }
}

}  // namespace
}  // namespace OriPlugin::OriGameCenter::Test
