/*
 * Checks what analytics hands to the two places it reports to: the game-centre service, which
 * learns the device and account, and the host, which receives each event. A test scripts the
 * host's answers first, starts a client, runs two frames to finish start-up, and then reads the
 * service's static state or the last recorded reportEvent call.
 */
#include "client/AnalytcsModule.h"

#include <gtest/gtest.h>

#include "core/services/StatEvent.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "tests/client/ClientFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::OriGameCenter::OriGameCenter;

class AnalytcsModuleTest : public ClientTest {
 protected:
  void TearDown() override {
    // The client is destroyed and given a frame to go while the engine still runs; the base
    // tear-down resets the runtime after that.
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }
  // A reportEvent call carries the event's id as its first argument and its values as the second.
  // Without a call the result is an empty map, so tests check the id as well when they expect no
  // values.
  Engine::NativeMap LastReport() {
    const auto calls = host->CallsTo(IdOf("reportEvent"));
    return calls.empty() ? Engine::NativeMap{} : std::get<Engine::NativeMap>(calls.back().args[1]);
  }
  std::string LastId() {
    const auto calls = host->CallsTo(IdOf("reportEvent"));
    return calls.empty() ? std::string() : std::get<std::string>(calls.back().args[0]);
  }
  Client* client = nullptr;
};

TEST_F(AnalytcsModuleTest, StartUpNamesTheDeviceAsTheAccountOfTheService) {
  // Scripted before Start, since the device values are read while the client starts.
  host->Script(IdOf("getDeviceID"), FakeNativeHost::Reply::Returns(std::string("dev-1")));
  host->Script(IdOf("getPkgType"), FakeNativeHost::Reply::Returns(std::string("tv")));
  client = Start();
  Frames(2);
  ASSERT_TRUE(Client::IsInited());
  EXPECT_EQ(OriGameCenter::CurUid(), "dev-1");
  ASSERT_TRUE(OriGameCenter::AppConfig());
  EXPECT_EQ(OriGameCenter::AppConfig()->UDID(), "dev-1");
  EXPECT_EQ(OriGameCenter::AppConfig()->PkgType(), "tv");
  EXPECT_EQ(OriGameCenter::AppConfig()->PkgVersion(), std::to_string(client->Config->VersionCode) + ".0");
  // Once a player is known, the account id replaces the device id that served until then.
  client->Analytcs->SetAccount("7", "me");
  EXPECT_EQ(OriGameCenter::CurUid(), "7");
}

TEST_F(AnalytcsModuleTest, EventsReachTheHostWithTextsNumbersAndBooleansAsTexts) {
  client = Start();
  Frames(2);
  StatEvent::设置_是否禁手.Trigger({{"开启", true}});
  EXPECT_EQ(LastId(), "设置_是否禁手");
  EXPECT_EQ(LastReport(), (Engine::NativeMap{{"开启", std::string("True")}}));
  StatEvent::联机对战_发送聊天.Trigger({{"模式", "Normal10"}, {"序号", 3}});
  // The integer 3 arrives as the double 3.0, while booleans arrive as the words True and False.
  EXPECT_EQ(LastReport(), (Engine::NativeMap{{"模式", std::string("Normal10")}, {"序号", 3.0}}));
  StatEvent::设置_落子方式.Trigger({{"拖动", false}});
  EXPECT_EQ(LastReport(), (Engine::NativeMap{{"拖动", std::string("False")}}));
  StatEvent::棋谱墙入口.Trigger();
  EXPECT_EQ(LastId(), "棋谱墙入口");
  EXPECT_TRUE(LastReport().empty());
  EXPECT_EQ(StatEvent::获取铜币.Id, "获取铜币");
  EXPECT_EQ(StatEvent::鼓励一下.Id, "鼓励一下");
}

}  // namespace
}  // namespace Gomoku::Test
