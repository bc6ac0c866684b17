#pragma once
// A started client beside a loopback HTTP service that plays the account
// centre, the house-advert service and the game-centre service. The dialogs'
// layer is a recorder of tips, busy-indicator changes and opened dialogs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/ClientUI.h"
#include "client/KBPassLogin.h"
#include "client/KibuAds.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PumpUntil.h"

namespace Gomoku::Test {

class ServiceTest : public ClientTest {
 protected:
  static constexpr const char* kDevice = "device-42";

  void SetUp() override {
    ClientTest::SetUp();
    host->Script(IdOf("getDeviceID"), FakeNativeHost::Reply::Returns(std::string(kDevice)));
    KBPassLogin::Reset();
    KBPassLogin::SetBaseUrl(server.Url(""));
    KBPassLogin::SetUserCenterUrl(server.Url(""));
    KibuAds::SetBaseUrl(server.Url(""));
    OriPlugin::OriGameCenter::OriGameCenter::SetBaseUrl(server.Url(""));
    ClientUI::ShowTip = [this](const std::string& text) { tips.push_back(text); };
    ClientUI::ShowWaiting = [this] { ++waiting; };
    ClientUI::HideWaiting = [this] { --waiting; };
    ClientUI::ShowKibuAdDialog = [this](std::function<void(bool)> onReward) {
      ++dialogs;
      lastOnReward = std::move(onReward);
    };
  }
  void TearDown() override {
    ClientUI::Reset();
    KBPassLogin::Reset();
    KibuAds::SetBaseUrl("");
    KibuAds::SetClock(nullptr);
    ClientTest::TearDown();
  }

  // Pumps frames until done() holds, for at most a few real seconds.
  static bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(5)) {
    return Gomoku::Test::PumpUntil([] { Engine::Runtime::Tick(0.001f); }, done, limit);
  }

  static LocalHttpServer::Response Json(std::string body) {
    LocalHttpServer::Response response;
    response.body = std::move(body);
    response.contentType = "application/json";
    return response;
  }

  // A client whose start-up has ended, its purchase module's first price list sent included.
  // Another host than the fake one is not waited for.
  Client* Started(bool fakeHost = true) {
    Client* client = Start();
    EXPECT_TRUE(PumpUntil(
        [&] { return Client::IsInited() && (!fakeHost || !host->CallsTo(IdOf("updatePrice")).empty()); }));
    return client;
  }

  LocalHttpServer server;
  std::vector<std::string> tips;
  int waiting = 0;
  int dialogs = 0;
  std::function<void(bool)> lastOnReward;
};

}  // namespace Gomoku::Test
