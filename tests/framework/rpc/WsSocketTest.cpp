#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "framework/rpc/WsSocket.h"
#include "tests/support/FakeGameServer.h"

namespace OriPlugin::RPC {
namespace {

using Gomoku::Test::FakeGameServer;
using Gomoku::Test::PumpUntil;

struct Seen {
  std::mutex mutex;
  std::vector<std::string> texts;
  std::atomic<int> opens{0};
  std::atomic<int> closes{0};
  std::string reason;  // of the close, under mutex
  WsSocket::Handlers Handlers() {
    return {[this] { ++opens; },
            [this](std::string t) {
              std::lock_guard lock(mutex);
              texts.push_back(std::move(t));
            },
            [this](std::string why) {
              std::lock_guard lock(mutex);
              reason = std::move(why);
              ++closes;
            }};
  }
};

void Idle() {}

TEST(WsSocketTest, OpensSendsReceivesAndCloses) {
  FakeGameServer server;
  Seen seen;
  WsSocket socket(*WsUrl::Parse(server.Url()), "");
  socket.Attach(seen.Handlers());
  socket.Open();
  ASSERT_TRUE(PumpUntil(Idle, [&] { return socket.IsOpen(); }));
  socket.Send("{\"T\":\"Ping\",\"P\":5}");
  ASSERT_TRUE(PumpUntil(Idle, [&] {
    std::lock_guard lock(seen.mutex);
    return !seen.texts.empty();
  }));
  EXPECT_EQ(seen.texts[0], "{\"T\":\"Pong\",\"P\":5}");
  socket.Close();
  ASSERT_TRUE(PumpUntil(Idle, [&] { return socket.Finished(); }));
  EXPECT_EQ(seen.opens, 1);
  EXPECT_EQ(seen.closes, 1);
  EXPECT_EQ(seen.reason, "");  // a clean close has no reason
}

// Opens a socket with a short deadline on a server that never reads.
struct DeafLink {
  static constexpr std::chrono::milliseconds kDeadline{200};
  FakeGameServer server;
  Seen seen;
  WsSocket socket{*WsUrl::Parse(server.Url()), "", kDeadline};

  DeafLink() {
    server.SetDeaf(true);
    socket.Attach(seen.Handlers());
    socket.Open();
  }
  std::string Reason() {
    std::lock_guard lock(seen.mutex);
    return seen.reason;
  }
};

TEST(WsSocketTest, AWriteThePeerNeverTakesEndsTheSocketAtItsDeadline) {
  DeafLink link;
  ASSERT_TRUE(PumpUntil(Idle, [&] { return link.socket.IsOpen(); }));
  link.socket.Send(std::string(64 << 20, 'x'));  // more than the buffers hold
  link.socket.Close();
  ASSERT_TRUE(PumpUntil(Idle, [&] { return link.socket.Finished(); }));
  EXPECT_EQ(link.seen.closes, 1);
  EXPECT_EQ(link.Reason(), "a write did not finish within 0.2 s");
}

TEST(WsSocketTest, ACloseThePeerNeverAnswersEndsTheSocketAtItsDeadline) {
  DeafLink link;
  ASSERT_TRUE(PumpUntil(Idle, [&] { return link.socket.IsOpen(); }));
  link.socket.Close();
  ASSERT_TRUE(PumpUntil(Idle, [&] { return link.socket.Finished(); }, std::chrono::seconds(3)));
  EXPECT_EQ(link.Reason(), "the close did not finish within 0.2 s");
}

// The attempt's connect and handshake timers must not hold its thread.
TEST(WsSocketTest, AFailedHandshakeEndsTheSocketAtOnce) {
  FakeGameServer server;
  server.SetRefuse(true);
  for (int i = 0; i < 3; ++i) {
    Seen seen;
    WsSocket socket(*WsUrl::Parse(server.Url()), "");
    socket.Attach(seen.Handlers());
    socket.Open();
    ASSERT_TRUE(PumpUntil(Idle, [&] { return socket.Finished(); }, std::chrono::seconds(3)));
    EXPECT_EQ(seen.opens, 0);
    EXPECT_EQ(seen.closes, 1);
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.reason.rfind("WebSocket handshake failed: ", 0), 0u) << seen.reason;
  }
}

TEST(WsSocketTest, ReadsThatEndTheLinkSayWhy) {
  FakeGameServer server;
  struct Case {
    std::string frame;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"\xC3\x28", "invalid UTF-8 in a text frame"},
      {std::string(WsSocket::kFrameLimit + 1, 'x'), "a frame over the limit of 4194304 bytes"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Seen seen;
    WsSocket socket(*WsUrl::Parse(server.Url()), "");
    socket.Attach(seen.Handlers());
    socket.Open();
    ASSERT_TRUE(PumpUntil(Idle, [&] { return socket.IsOpen() && server.Connections() == static_cast<int>(i) + 1; }));
    server.Send(static_cast<int>(i) + 1, cases[i].frame);
    ASSERT_TRUE(PumpUntil(Idle, [&] { return socket.Finished(); }));
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.reason, cases[i].reason);
  }
}

}  // namespace
}  // namespace OriPlugin::RPC
