/*
 * Table-driven checks of WsUrl::Parse, with one table of texts that must yield a value with the
 * right parts and one of texts that must yield an empty result.
 */
#include <gtest/gtest.h>

#include "framework/rpc/WsUrl.h"

namespace OriPlugin::RPC {
namespace {

TEST(WsUrlTest, TakesWellFormedAddressesApart) {
  struct Case {
    const char* text;
    bool secure;
    const char* host;
    const char* port;
    const char* target;
  };
  const Case cases[] = {
      {"ws://game.example.com:8080/ws?x=1", false, "game.example.com", "8080", "/ws?x=1"},
      {"WS://127.0.0.1", false, "127.0.0.1", "80", "/"},
      {"wss://Host-1.example", true, "Host-1.example", "443", "/"},
      {"wSs://[::1]:9/a", true, "::1", "9", "/a"},
      {"ws://h?q", false, "h", "80", "/?q"},
  };
  for (const auto& c : cases) {
    auto url = WsUrl::Parse(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->Secure, c.secure) << c.text;
    EXPECT_EQ(url->Host, c.host) << c.text;
    EXPECT_EQ(url->Port, c.port) << c.text;
    EXPECT_EQ(url->Target, c.target) << c.text;
  }
}

TEST(WsUrlTest, RefusesAnythingElse) {
  for (const char* text : {"", "http://h/", "ws:/h", "ws://", "ws://:80/", "ws://h:0/", "ws://h:65536/", "ws://h:8a/",
                           "ws://user@h/", "ws://h/a b", "ws://[::1/", "ws://[zz]/", "ws://h/#frag", " ws://h/"})
    EXPECT_FALSE(WsUrl::Parse(text)) << text;
}

}  // namespace
}  // namespace OriPlugin::RPC
