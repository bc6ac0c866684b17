/*
 * Sends real requests through HttpManager's static calls to a loopback server and checks what the
 * callbacks get, in which order and in which frame. A Record turns each callback into a line of
 * text, so that a test can compare whole sequences. Requests move on only while frames run, so a
 * test queues them, pumps frames until a condition holds and then looks at its records. Time-outs
 * are reached by frames with large deltas, not by waiting.
 */
#include "framework/http/HttpManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/framework/http/HttpFixture.h"

namespace {

using Gomoku::Test::LocalHttpServer;
using OriPlugin::Http::HttpManager;
using OriPlugin::Http::HttpRequest;
using namespace std::chrono_literals;

// What one request went through: answers (error or "ok" with the body) and
// progress reports, in order.
struct Record {
  // Holds "ok", "error:<text>" and "progress:<p>" entries in arrival order; tests read the last
  // ones to check what followed the answer.
  std::vector<std::string> events;
  int answers = 0;
  std::string body;

  // The callback captures this, so the Record must stay at its address until the request has been
  // answered.
  OriPlugin::Http::OnHttpResponse Done() {
    return [this](const std::optional<std::string>& error, std::shared_ptr<Engine::WebRequest> www) {
      ++answers;
      events.push_back(error ? "error:" + *error : "ok");
      // The body is read only on success; after an error it stays empty, which the error test
      // relies on.
      if (!error) body = www->Text();
    };
  }
  OriPlugin::Http::OnProgress Progress() {
    return [this](float p) { events.push_back("progress:" + std::to_string(p)); };
  }
  // Gives the first event that is not a progress report, so reports before the answer do not hide
  // it.
  std::string Answer() const {
    for (const auto& e : events)
      if (e.rfind("progress:", 0) != 0) return e;
    return "<none>";
  }
};

class HttpManagerTest : public HttpTest {};

TEST_F(HttpManagerTest, TheManagerLivesOnAPersistentObjectOfItsOwnAndAnIdleFrameDoesNothing) {
  HttpManager* manager = HttpManager::ins();
  EXPECT_EQ(HttpManager::ins(), manager);
  EXPECT_EQ(manager->gameObject()->Name(), "HttpManager(Auto)");
  EXPECT_TRUE(manager->gameObject()->Persistent());
  EXPECT_TRUE(manager->gameObject()->NeverSaved());
  Frames(3);
  EXPECT_EQ(manager->Count(), 0u);
}

TEST_F(HttpManagerTest, GetAndFormPostAreAnsweredWithTheirBodyThenALastProgress) {
  server_.Route("/get", {200, "got it", "text/plain", {}});
  server_.Handle("/post", [](const LocalHttpServer::Request& r) {
    // A missing field reads "?", so the empty name, which leaves two spaces in the expected text,
    // is shown to have been sent.
    return LocalHttpServer::Response{200, r.method + " " + r.FormField("P").value_or("?") + " " +
                                              r.FormField("name").value_or("?") + " " + r.headers.at("content-type"),
                                     "text/plain", {}};
  });
  Record get, post;
  HttpManager::SimpleGet(server_.Url("/get"), get.Done(), get.Progress());
  Engine::WWWForm form;
  // The value holds &, =, a space, + and a non-ASCII letter; without form encoding it would be
  // split into other fields or come back changed.
  form.AddField("P", R"({"version":7,"x":"a&b=c d+é"})");
  form.AddField("name", "");
  HttpManager::SimplePost(server_.Url("/post"), form, post.Done(), post.Progress());
  // The condition is checked between frames, so the final progress report and the removal from the
  // queue must happen in the same frame as the answer.
  ASSERT_TRUE(PumpUntil([&] { return get.answers && post.answers; }));
  EXPECT_EQ(get.body, "got it");
  EXPECT_EQ(post.body, R"(POST {"version":7,"x":"a&b=c d+é"}  application/x-www-form-urlencoded)");
  for (const Record* r : {&get, &post}) {
    EXPECT_EQ(r->Answer(), "ok");
    ASSERT_GE(r->events.size(), 2u);
    EXPECT_EQ(r->events.back(), "progress:1.000000");
    EXPECT_EQ(r->events[r->events.size() - 2], "ok");
  }
  EXPECT_EQ(HttpManager::ins()->Count(), 0u);
}

TEST_F(HttpManagerTest, ARawPostCarriesItsBytesTypeAndHeaders) {
  server_.Handle("/raw", [](const LocalHttpServer::Request& r) {
    return LocalHttpServer::Response{200, r.headers.at("content-type") + "|" + r.headers.at("x-app") + "|" + r.body,
                                     "text/plain", {}};
  });
  Record raw;
  // The length is given because the third byte is zero and would end a string built from the bare
  // literal.
  const std::string bytes("\x78\x9c\x00\x01\xff", 5);
  HttpManager::PostRaw(server_.Url("/raw"), bytes, "application/octet-stream", {{"X-App", "gomoku"}}, raw.Done(), {},
                       20);
  ASSERT_TRUE(PumpUntil([&] { return raw.answers; }));
  EXPECT_EQ(raw.body, "application/octet-stream|gomoku|" + bytes);
}

TEST_F(HttpManagerTest, RequestsRunSideBySideAndAreAnsweredAsTheyFinish) {
  // The request that never ends is queued first; if requests ran one after another, the other two
  // would not be answered.
  server_.Route("/never", {.neverAnswer = true});
  server_.Route("/slow", {200, "slow", "text/plain", 300ms});
  server_.Route("/fast", {200, "fast", "text/plain", {}});
  Record never, slow, fast;
  std::vector<std::string> order;
  auto noting = [&order](Record& r, std::string name) {
    // The wrapper notes the name before passing the answer on. It keeps its own copy of the name
    // and of the inner callback, since both outlive this call.
    return [&r, &order, name, done = r.Done()](const std::optional<std::string>& e, std::shared_ptr<Engine::WebRequest> w) {
      order.push_back(name);
      done(e, std::move(w));
    };
  };
  HttpManager::Get(server_.Url("/never"), noting(never, "never"), {}, 0);
  HttpManager::Get(server_.Url("/slow"), noting(slow, "slow"), {}, 0);
  HttpManager::Get(server_.Url("/fast"), noting(fast, "fast"), {}, 0);
  ASSERT_TRUE(PumpUntil([&] { return slow.answers > 0; }, 0.001f));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
  EXPECT_EQ(never.answers, 0);
  // Only the unanswered request is still queued.
  EXPECT_EQ(HttpManager::ins()->Count(), 1u);
}

TEST_F(HttpManagerTest, RequestsFinishingInOneFrameAreAnsweredInQueueOrder) {
  // Both answers wait, so that neither is answered while the other is still
  // being sent, however slow the machine.
  server_.Route("/first", {200, "1", "text/plain", 300ms});
  server_.Route("/second", {200, "2", "text/plain", 300ms});
  std::vector<std::pair<std::string, int>> answers;
  auto noting = [&answers](std::string name) {
    return [&answers, name](const std::optional<std::string>&, std::shared_ptr<Engine::WebRequest>) {
      // The frame number is kept with the name, so that the test can tell one pass from two passes
      // in a row.
      answers.emplace_back(name, Engine::Time::FrameCount());
    };
  };
  HttpManager::Get(server_.Url("/first"), noting("first"), {}, 0);
  HttpManager::Get(server_.Url("/second"), noting("second"), {}, 0);
  // A hit shows that the server has the request. Its 300 ms delay then ends well within the 900 ms
  // sleep below.
  ASSERT_TRUE(PumpUntil([&] { return server_.Hits("/first") > 0 && server_.Hits("/second") > 0; }, 0.001f));
  // Both answers arrive while no frame runs; one pass takes them together.
  std::this_thread::sleep_for(900ms);
  Frames(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].first, "first");
  EXPECT_EQ(answers[1].first, "second");
  EXPECT_EQ(answers[0].second, answers[1].second);
}

TEST_F(HttpManagerTest, AnUnansweredRequestTimesOutInRealTimeOnceAndIsDropped) {
  server_.Route("/never", {.neverAnswer = true});
  Record r;
  // With the time scale at zero, scaled time stands still, so the time-out can only be reached if
  // it counts unscaled time.
  Engine::Time::SetTimeScale(0);
  auto request = HttpManager::SimplePost(server_.Url("/never"), Engine::WWWForm(), r.Done(), r.Progress());
  // These frames add just 1 ms each, so getting the request to the server uses up little of the
  // time-out.
  ASSERT_TRUE(PumpUntil([&] { return server_.Hits("/never") > 0; }, 0.001f));
  // After a little over 19 s there is no answer yet; two more frames bring it past 21 s, and the
  // time-out has struck in between.
  Frames(19, 1.0f);
  EXPECT_EQ(r.answers, 0);
  Frames(2, 1.0f);
  EXPECT_EQ(r.answers, 1);
  EXPECT_EQ(r.Answer(), "error:TimeOut");
  // A failed request also ends with a progress report, here 0 because no byte of a body came.
  EXPECT_EQ(r.events.back(), "progress:0.000000");
  EXPECT_EQ(HttpManager::ins()->Count(), 0u);
  // Its transfer was ended: nothing more comes, ever.
  EXPECT_TRUE(request->www->IsDone());
  Frames(5, 1.0f);
  EXPECT_EQ(r.answers, 1);
}

TEST_F(HttpManagerTest, ATimeOutOfZeroOrLessWaitsAsLongAsTheTransferTakes) {
  server_.Route("/slow", {200, "late", "text/plain", 200ms});
  for (float timeOut : {0.0f, -1.0f}) {
    Record r;
    HttpManager::Get(server_.Url("/slow"), r.Done(), {}, timeOut);
    // One 30 s frame is already longer than the time-out seen in the test above, so a zero or
    // negative value taken as a limit would show at once.
    ASSERT_TRUE(PumpUntil([&] { return r.answers > 0; }, 30.0f)) << timeOut;
    EXPECT_EQ(r.Answer(), "ok") << timeOut;
    EXPECT_EQ(r.body, "late");
  }
}

TEST_F(HttpManagerTest, AnAbortedRequestIsAnsweredOnceInTheNextPass) {
  server_.Route("/never", {.neverAnswer = true});
  Record r;
  auto request = HttpManager::Get(server_.Url("/never"), r.Done(), {}, 0);
  Frames(2);
  request->Abort();
  // Abort does not call back by itself; the answer comes from a later frame.
  EXPECT_EQ(r.answers, 0);
  Frames(3);
  EXPECT_EQ(r.answers, 1);
  EXPECT_EQ(r.Answer(), "error:Aborted");
}

TEST_F(HttpManagerTest, ErrorStatusesTransportFailuresAndNonWebAddressesAreErrors) {
  server_.Route("/boom", {500, "server trouble", "text/plain", {}});
  server_.Route("/cut", {200, std::string(10000, 'x'), "text/plain", {}, false, 100});
  // The server is gone when the lambda returns, so the address is well formed but its connection
  // should be refused.
  const std::string refused = [] {
    LocalHttpServer gone;
    return gone.Url("/x");
  }();
  struct Case {
    std::string url;
    std::string error;  // empty: any text other than "TimeOut"
  };
  const std::vector<Case> cases = {{server_.Url("/missing"), "HTTP 404"},
                                   {server_.Url("/boom"), "HTTP 500"},
                                   {server_.Url("/cut"), ""},
                                   {refused, ""},
                                   {"file:///etc/passwd", "not an http or https address: file:///etc/passwd"},
                                   {"ftp://127.0.0.1/x", "not an http or https address: ftp://127.0.0.1/x"}};
  // Sized once before any callback is made, because the callbacks point into the elements and
  // growth would move them.
  std::vector<Record> records(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) HttpManager::SimpleGet(cases[i].url, records[i].Done());
  ASSERT_TRUE(PumpUntil([&] { return HttpManager::ins()->Count() == 0; }));
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string answer = records[i].Answer();
    ASSERT_EQ(records[i].answers, 1) << cases[i].url;
    ASSERT_EQ(answer.rfind("error:", 0), 0u) << cases[i].url << " " << answer;
    // The wording of transport failures is left open; they must only not be reported as a
    // time-out.
    if (cases[i].error.empty()) EXPECT_NE(answer, "error:TimeOut") << cases[i].url;
    else EXPECT_EQ(answer, "error:" + cases[i].error) << cases[i].url;
    EXPECT_EQ(records[i].body, "");
  }
}

TEST_F(HttpManagerTest, ProgressMovesBetweenZeroAndOneWhileTheBodyArrives) {
  // Half of the 200000 bytes is 100000, so reports near 0.5 are expected before the rest arrives.
  server_.Route("/half", {200, std::string(200000, 'y'), "text/plain", {}, false, {}, 100000, 400ms});
  std::vector<float> seen;
  Record r;
  HttpManager::Get(server_.Url("/half"), r.Done(), [&seen](float p) { seen.push_back(p); }, 0);
  ASSERT_TRUE(PumpUntil([&] { return r.answers > 0; }, 0.001f));
  EXPECT_EQ(r.body.size(), 200000u);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.4f && p < 0.6f; }));
  // Repeated values are allowed, steps backwards are not.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(HttpManagerTest, ARequestQueuedByACallbackIsPolledInTheSameFrame) {
  server_.Route("/a", {200, "a", "text/plain", {}});
  server_.Route("/never", {.neverAnswer = true});
  int answeredIn = -1, polledIn = -1;
  HttpManager::Get(
      server_.Url("/a"),
      [&](const std::optional<std::string>&, std::shared_ptr<Engine::WebRequest>) {
        answeredIn = Engine::Time::FrameCount();
        // Queues a request while the manager is handing out answers, so its queue must bear
        // growing in the middle of a pass.
        HttpManager::Get(server_.Url("/never"), {}, [&](float) {
          // Progress is reported again and again, so only the first frame number is kept.
          if (polledIn < 0) polledIn = Engine::Time::FrameCount();
        }, 0);
      },
      {}, 0);
  ASSERT_TRUE(PumpUntil([&] { return polledIn >= 0; }));
  EXPECT_EQ(polledIn, answeredIn);
}

TEST_F(HttpManagerTest, ATransferThatMovesNoByteForItsStallLimitFails) {
  server_.Route("/never", {.neverAnswer = true});
  Record r;
  auto request = HttpManager::Get(server_.Url("/never"), r.Done(), {}, 0);
  // Set after the request was queued, and still obeyed. The time-out of 0 does not switch this
  // limit off.
  request->StallLimit = 60;
  ASSERT_TRUE(PumpUntil([&] { return server_.Hits("/never") > 0; }, 0.001f));
  // 50 s without a byte is below the limit of 60; 11 more make 61 and the request fails.
  Frames(50, 1.0f);
  EXPECT_EQ(r.answers, 0);
  Frames(11, 1.0f);
  EXPECT_EQ(r.Answer(), "error:no data for 60 s");
}

}  // namespace
