/*
 * Exercises WebRequest against a loopback HTTP server and against files in a temporary folder. The
 * HTTP tests register canned answers on the fixture's server, drive a request by blocking in Wait
 * or by polling Update, and then read the outcome through Error, ResponseCode, Bytes, Text and
 * Texture. Refused, timed-out and unreadable requests must end with a non-empty Error, so a caller
 * needs no exception handling to notice them.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/Texture2D.h"
#include "tests/engine/ImageFiles.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::WebRequest;
using Gomoku::Test::LocalHttpServer;
using namespace std::chrono_literals;

class WebRequestTest : public ::testing::Test {
 protected:
  LocalHttpServer server_;
};

TEST_F(WebRequestTest, FetchesBodyOverHttp) {
  server_.Route("/hello", {200, "hello world", "text/plain", {}});
  WebRequest request(server_.Url("/hello"));
  request.Send();
  request.Wait();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.ResponseCode(), 200);
  EXPECT_EQ(request.Text(), "hello world");
  EXPECT_EQ(server_.Hits("/hello"), 1);
}

TEST_F(WebRequestTest, PollingFinishesWithoutBlocking) {
  server_.Route("/poll", {200, "polled", "text/plain", 50ms});
  WebRequest request(server_.Url("/poll"));
  int polls = 0;
  const auto until = std::chrono::steady_clock::now() + 10s;
  // Nothing calls Send here, so Update has to start the request itself. The 50 ms delay makes the
  // first Update return false, and the 10 s deadline only keeps a hung request from blocking the
  // run.
  while (!request.Update() && std::chrono::steady_clock::now() < until) {
    ++polls;
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_GT(polls, 0);
  EXPECT_EQ(request.Text(), "polled");
}

TEST_F(WebRequestTest, HttpErrorStatusIsAnErrorWithoutBytes) {
  // No route is registered for this path, so the server answers 404.
  WebRequest request(server_.Url("/missing"));
  request.Wait();
  EXPECT_EQ(request.ResponseCode(), 404);
  EXPECT_EQ(request.Error(), "HTTP 404");
  EXPECT_EQ(request.Bytes(), "");
}

TEST_F(WebRequestTest, SlowAnswerTimesOut) {
  server_.Route("/slow", {200, "late", "text/plain", 3s});
  WebRequest request(server_.Url("/slow"), 200ms);
  request.Wait();
  EXPECT_EQ(request.Error(), WebRequest::kTimeOutError);
  EXPECT_EQ(request.Bytes(), "");
}

TEST_F(WebRequestTest, RefusedServerIsAnError) {
  // The server lives only inside the lambda, so by the time the request runs nobody listens on the
  // port in the URL.
  const std::string url = [] {
    LocalHttpServer gone;
    return gone.Url("/x");
  }();
  WebRequest request(url);
  request.Wait();
  EXPECT_NE(request.Error(), "");
}

TEST_F(WebRequestTest, DecodesImageBodies) {
  server_.Route("/a.png", {200, Engine::Testing::EncodePng(2, {{255, 0, 0, 255}, {0, 255, 0, 255}}), "image/png", {}});
  server_.Route("/not.png", {200, "not an image", "image/png", {}});
  WebRequest image(server_.Url("/a.png"));
  image.Wait();
  ASSERT_NE(image.Texture(), nullptr);
  EXPECT_EQ(image.Texture()->Width(), 2);
  WebRequest broken(server_.Url("/not.png"));
  broken.Wait();
  // An undecodable body is not a transfer error: Error stays empty and only Texture returns null.
  EXPECT_EQ(broken.Error(), "");
  EXPECT_EQ(broken.Texture(), nullptr);
}

TEST(WebRequestFileTest, ReadsFilesByTheirFileUrl) {
  Gomoku::Test::TempDir dir;
  const auto file = dir.Path() / "language.txt";
  std::ofstream(file) << "vi\n";
  WebRequest present(WebRequest::FileUrl(file.string()));
  present.Send();
  // A file is read within Send; no Wait or Update follows.
  EXPECT_TRUE(present.IsDone());
  EXPECT_EQ(present.Error(), "");
  EXPECT_EQ(present.Text(), "vi\n");

  WebRequest missing(WebRequest::FileUrl((dir.Path() / "nothing").string()));
  missing.Wait();
  EXPECT_NE(missing.Error(), "");
}

TEST(WebRequestFileTest, SchemesOtherThanFileAndHttpAreRefused) {
  // A bare path is refused too: local files need the file scheme.
  for (const char* url : {"ftp://127.0.0.1/x", "/etc/hostname", "gopher://x", ""}) {
    WebRequest request(url);
    request.Wait();
    EXPECT_TRUE(request.IsDone()) << url;
    EXPECT_NE(request.Error(), "") << url;
  }
  EXPECT_TRUE(WebRequest::IsNetworkUrl("https://a.b/c"));
  EXPECT_TRUE(WebRequest::IsNetworkUrl("http://a"));
  EXPECT_FALSE(WebRequest::IsNetworkUrl("file:///etc/passwd"));
  // The scheme comparison is case-sensitive.
  EXPECT_FALSE(WebRequest::IsNetworkUrl("HTTP://a"));
}

}  // namespace
