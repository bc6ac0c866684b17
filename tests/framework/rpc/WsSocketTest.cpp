#include <gtest/gtest.h>

#include <atomic>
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
}

}  // namespace
}  // namespace OriPlugin::RPC
