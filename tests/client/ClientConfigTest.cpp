/*
 * Checks how the client's settings come about: build values deciphered from a resource, then three
 * JSON layers from the native host, the server and a third source laid over the defaults. Each
 * update recomputes the switches and raises OnChange, and the layer with the highest rank that
 * holds a usable value wins. The tests also cover input that cannot be read and the listener that
 * connects a loaded config to the game-centre service. Resource folder and service listener are
 * static state, so the fixture resets them around each test.
 */
#include "client/ClientConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/security/DESUtil.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::OriGameCenter::OriGameCenter;

JObject Json(const char* text) { return JObject::OptParse(text); }

class ClientConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    OriGameCenter::Reset();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  }
  // Tests may point the resources at a temporary folder that is deleted when they end, so the real
  // folder is put back.
  void TearDown() override { Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR); }
};

TEST_F(ClientConfigTest, TheBuildResourceIsDecipheredIntoTheBuildValues) {
  const auto config = ClientConfig::Load();
  EXPECT_EQ(config->Version, "1.0.0");
  EXPECT_EQ(config->VersionCode, 100);
  EXPECT_FALSE(config->TVMode());
  EXPECT_EQ(config->OriGameAppID, "gomoku-desktop");
  EXPECT_EQ(config->ToJson().ToString(), R"({"TVMode":false,"Log":false,"ShowFPS":false,"OriGameAppID":"gomoku-desktop"})");
}

TEST_F(ClientConfigTest, AMissingOrUnreadableBuildResourceLeavesTheDefaults) {
  TempDir res;
  // The key is present, so the failures below come from the content and not from a missing key.
  std::filesystem::copy(std::filesystem::path(GOMOKU_RES_DIR) / "DESKey.asset", res.Path() / "DESKey.asset");
  Engine::DataFolders::SetBuiltInResources(res.Path());
  for (const char* content : {"", "not base64 at all", "@@@@"}) {
    // The file is written only when the content has characters; until then Load finds no resource
    // in this new folder.
    if (*content) std::ofstream(res.Path() / "ClientConfig.bytes") << content;
    const auto config = ClientConfig::Load();
    EXPECT_EQ(config->VersionCode, 0) << content;
    EXPECT_EQ(config->Version, "") << content;
  }
  // This text deciphers and parses correctly, but it is an array and not an object, so it too
  // leaves the defaults.
  std::ofstream(res.Path() / "ClientConfig.bytes") << OriPlugin::Security::DESUtil::DefaultEncrypt("[1,2]");
  EXPECT_EQ(ClientConfig::Load()->VersionCode, 0);
}

TEST_F(ClientConfigTest, SwitchesStartAtTheirDefaults) {
  ClientConfig config;
  EXPECT_EQ(config.TypeName, "test");
  EXPECT_TRUE(config.SupportFeedback);
  EXPECT_TRUE(config.SupportUserCenter);
  EXPECT_TRUE(config.SupportShare);
  EXPECT_FALSE(config.SupportPay);
  EXPECT_FALSE(config.UseKibu);
  EXPECT_FALSE(config.AdHideTime);
  EXPECT_EQ(config.ShareURL, ClientConfig::DefaultShareUrl());
}

TEST_F(ClientConfigTest, LayersAreReadThirdThenServerThenNative) {
  struct Case {
    const char* native;
    const char* server;
    const char* third;
    const char* expected;  // TypeName
  };
  // A null counts as absent: with third null and server "s" the result is "s", and with both null
  // it falls through to the native "n".
  const Case cases[] = {
      {R"({"TypeName":"n"})", "{}", "{}", "n"},
      {R"({"TypeName":"n"})", R"({"TypeName":"s"})", "{}", "s"},
      {R"({"TypeName":"n"})", R"({"TypeName":"s"})", R"({"TypeName":"t"})", "t"},
      {R"({"TypeName":"n"})", R"({"TypeName":"s"})", R"({"TypeName":null})", "s"},
      {R"({"TypeName":"n"})", R"({"TypeName":null})", R"({"TypeName":null})", "n"},
      {"{}", "{}", R"({"TypeName":{}})", "test"},  // a wrong kind gives the current value
  };
  // A fresh config for each case keeps one case's value from becoming the current value of the
  // next.
  for (const Case& c : cases) {
    ClientConfig config;
    config.UpdateNativeConfig(Json(c.native));
    config.UpdateServerConfig(Json(c.server));
    config.UpdateThirdConfig(Json(c.third));
    EXPECT_EQ(config.TypeName, c.expected) << c.native << c.server << c.third;
  }
}

TEST_F(ClientConfigTest, ASwitchKeepsItsValueUnlessALayerHoldsItAndFixedDefaultsReturn) {
  ClientConfig config;
  config.UseKibu = true;  // as the log-in module turns it on at start
  config.UpdateNativeConfig(Json(R"({"GameTip":"hello","AdHideTime":[1,2],"share_url":"https://s.example/x"})"));
  EXPECT_TRUE(config.UseKibu);
  EXPECT_EQ(config.GameTip, "hello");
  EXPECT_EQ(config.AdHideTime.Count(), 2);
  EXPECT_EQ(config.ShareURL, "https://s.example/x");
  // The list is the wrong kind for a text. GameTip then returns to its fixed default and does not
  // keep "hello", unlike TypeName, which keeps its current value in that situation.
  config.UpdateThirdConfig(Json(R"({"UseKibu":false,"GameTip":[7]})"));
  EXPECT_FALSE(config.UseKibu);
  EXPECT_EQ(config.GameTip, "");
  EXPECT_EQ(config.Item("IAPPrice").IsNone(), true);
}

TEST_F(ClientConfigTest, EveryUpdateRaisesOnChangeANullOneChangesNothing) {
  ClientConfig config;
  int changes = 0;
  config.OnChange = [&] { ++changes; };
  config.UpdateNativeConfig(Json(R"({"SupportPay":true})"));
  // A null layer leaves the stored one as it was, so SupportPay stays on, but listeners are still
  // told. That makes three notices for three updates.
  config.UpdateThirdConfig(nullptr);
  config.UpdateServerConfig(nullptr);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(config.SupportPay);
  EXPECT_EQ(config.ThirdConfig.ToString(), "{}");
}

TEST_F(ClientConfigTest, TheServicesNoticeFillsTheServerLayerUntilTheConfigIsGone) {
  auto config = ClientConfig::Load();
  // Setting a listener returns the previous one, which is how the test gets hold of the listener
  // installed by Load.
  auto listener = OriGameCenter::SetOnConfigInited(nullptr);
  ASSERT_TRUE(listener);
  listener(Json(R"({"SupportIAP":true})"));
  EXPECT_TRUE(config->SupportIAP);
  // Put back so that destroying the config has something to remove. If the listener stayed behind,
  // the service could call into a config that no longer exists.
  OriGameCenter::SetOnConfigInited(listener);
  config.reset();
  EXPECT_FALSE(OriGameCenter::SetOnConfigInited(nullptr));
}

}  // namespace
}  // namespace Gomoku::Test
