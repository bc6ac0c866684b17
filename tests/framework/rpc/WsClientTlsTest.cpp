// wss: the server's chain and host name are checked against the trust the
// test hands in (a self-signed certificate for "localhost").
#include <gtest/gtest.h>

#include "framework/rpc/WsClient.h"
#include "tests/framework/rpc/WsClientFixture.h"

namespace OriPlugin::RPC::Test {
namespace {

using Engine::LogLevel;

class WsClientTlsTest : public WsClientFixture {
 protected:
  explicit WsClientTlsTest(FakeGameServer::Options options = {.Tls = true}) : WsClientFixture(options) {}

  // Connects and waits until the attempt has opened or failed.
  bool Opens() {
    bool closed = false;
    client.OnClosed.Add([&] { closed = true; });
    client.Connect();
    Pump([&] { return client.IsConnected() || closed; });
    return client.IsConnected();
  }
};

TEST_F(WsClientTlsTest, ATrustedServerUnderItsNameCarriesCalls) {
  client.URL = server.Url("localhost");
  client.TrustPem = server.CertificatePem();
  ASSERT_TRUE(Opens());
  server.Answer("Test.Echo", R"({"ok":1})");
  Replies replies;
  client.Req("Test.Echo", nullptr, replies.Cb());
  ASSERT_TRUE(Pump([&] { return !replies.list.empty(); }));
  EXPECT_TRUE(replies.list[0].Success());
  EXPECT_EQ(server.FramesOfKind("Req")[0], R"({"T":"Req","ID":1,"A":"Test.Echo"})");
}

TEST_F(WsClientTlsTest, AnUntrustedCertificateIsRefused) {
  client.URL = server.Url("localhost");
  EXPECT_FALSE(Opens());
  EXPECT_TRUE(log.Has(LogLevel::Info,
                      "[WS] 连接失败：TLS handshake failed: certificate verify failed (self-signed certificate)"));
}

TEST_F(WsClientTlsTest, UnreadableTrustTrustsNothing) {
  client.URL = server.Url("localhost");
  client.TrustPem = "not a certificate";
  EXPECT_FALSE(Opens());
}

TEST_F(WsClientTlsTest, ACertificateForAnotherNameIsRefused) {
  client.URL = server.Url("127.0.0.1");
  client.TrustPem = server.CertificatePem();
  EXPECT_FALSE(Opens());
  EXPECT_TRUE(log.Has(LogLevel::Info,
                      "[WS] 连接失败：TLS handshake failed: certificate verify failed (IP address mismatch)"));
}

// A host named only in the certificate's common name does not pass the host
// check: the subject-alternative name must carry it.
class WsClientTlsCommonNameTest : public WsClientTlsTest {
 protected:
  WsClientTlsCommonNameTest() : WsClientTlsTest({.Tls = true, .CommonNameOnly = true}) {}
};

TEST_F(WsClientTlsCommonNameTest, AHostNamedOnlyInTheCommonNameIsRefused) {
  client.URL = server.Url("localhost");
  client.TrustPem = server.CertificatePem();
  EXPECT_FALSE(Opens());
  EXPECT_TRUE(log.Has(LogLevel::Info,
                      "[WS] 连接失败：TLS handshake failed: certificate verify failed (hostname mismatch)"));
}

}  // namespace
}  // namespace OriPlugin::RPC::Test
