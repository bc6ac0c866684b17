/*
 * Provides the shared base for the game-centre tests, with helpers to script the service, move
 * time and read back the client's files. SetUp points the process-wide engine state at objects
 * owned by the test, and TearDown resets it so that nothing leaks into the next one. Answer
 * records each inflated body before replying, and Bodies and Params read those records under the
 * same mutex. Init is left to the test, which can first prepare files, settings or reachability.
 */
#pragma once
// A game-centre client against a loopback service that inflates every body
// and answers per action; a fresh data folder, settings store and manual
// clock for each test. Frames are driven by hand; waiting for the service
// pumps frames until the expected answer has arrived (bounded).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/gamecenter/GameCenterFiles.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/json/JToken.h"
#include "tests/support/Inflate.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempDir.h"

namespace OriPlugin::OriGameCenter::Test {

using namespace Data::Json;
using Gomoku::Test::LocalHttpServer;

using Gomoku::Test::Inflate;

// Returns fixed values so that tests can compare whole JSON texts. Only appId can be changed, and
// that has to happen before the config is handed to Init.
class TestConfig : public OriGameConfig {
 public:
  std::string appId = "gomoku-test";
  std::string AppID() const override { return appId; }
  std::string UDID() const override { return "device-1"; }
  std::string PkgType() const override { return "desktop"; }
  std::string PkgVersion() const override { return "12.3"; }
  JObject DeviceInfo() const override {
    JObject info;
    info.Add("os", "Linux");
    return info;
  }
};

class GameCenterTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStart = 1'767'000'000;  // Unix seconds

  void SetUp() override {
    // The resets come first, and the clock, store, folder and address are installed on top of
    // them. Tests that call Runtime::Reset midway set the clock again for the same reason.
    Engine::Runtime::Reset();
    OriGameCenter::Reset();
    // The clock counts milliseconds while kStart is in seconds.
    clock_ = std::make_shared<Engine::ManualClock>(kStart * 1000);
    Engine::Time::SetClock(clock_);
    store_ = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Settings::SetStore(store_);
    Engine::DataFolders::SetWritableData(data_.Path());
    OriGameCenter::SetBaseUrl(server_.Url(""));
    // Gives uploads a valid, empty result by default, so a test that does not care about them
    // needs no route of its own.
    AnswerUploads([](const JObject&) { return std::string(R"({"P":{}})"); });
  }
  void TearDown() override {
    OriGameCenter::Reset();
    Engine::Runtime::Reset();
    Engine::DataFolders::Reset();
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
  }

  // Answers an action with what fn makes of its inflated parameters.
  void Answer(const std::string& action, std::function<std::string(const JObject& param)> fn) {
    server_.Handle(Path(action), [this, action, fn](const LocalHttpServer::Request& request) {
      const std::string json = Inflate(request.body);
      {
        std::lock_guard lock(mutex_);
        bodies_[action].push_back(json);
      }
      LocalHttpServer::Response response;
      response.contentType = "application/json";
      const JToken parsed = JToken::OptParse(json, JToken());
      response.body = fn(parsed.IsObject() ? parsed["P"].OptObject() : JObject());
      return response;
    });
  }
  void AnswerUploads(std::function<std::string(const JObject& param)> fn) { Answer("Report.Upload", std::move(fn)); }

  // Mirrors how the client turns an action into a path: "Report.Upload" becomes
  // "/api/report/upload". The cast to unsigned char is needed because tolower is undefined for
  // negative char values.
  static std::string Path(const std::string& action) {
    std::string path = "/api/" + action;
    for (char& c : path) c = c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
  }

  // Returns a copy, so the caller can walk it without the lock while further requests arrive. An
  // action that was never requested gives an empty list.
  std::vector<std::string> Bodies(const std::string& action) {
    std::lock_guard lock(mutex_);
    return bodies_[action];
  }
  std::vector<JObject> Params(const std::string& action) {
    std::vector<JObject> params;
    for (const auto& body : Bodies(action)) params.push_back(JObject::Parse(body)["P"].AsObject());
    return params;
  }

  // Frames of dt real seconds; the manual clock moves with them.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(dt);
  }
  // Pumps short frames until done() holds, for at most a few real seconds.
  bool PumpUntil(const std::function<bool()>& done) {
    return Gomoku::Test::PumpUntil([] { Engine::Runtime::Tick(0.001f); }, done);
  }
  // The condition also holds before any upload has begun, so run the frame that starts the upload
  // first.
  bool PumpUntilUploaded() {
    return PumpUntil([] { return !OriGameCenter::IsSendingLog(); });
  }

  void InitClient() {
    config_ = std::make_shared<TestConfig>();
    OriGameCenter::Init(config_);
  }

  static JArray EventsIn(int64_t number) { return GameCenterFiles::ReadArray(GameCenterFiles::EventFile(number)); }
  static std::vector<int64_t> EventFiles() { return GameCenterFiles::EventFileNumbers(); }
  static std::vector<std::string> Types(const JArray& events) {
    std::vector<std::string> types;
    for (const JToken& e : events) types.push_back(e["type"].AsString());
    return types;
  }
  // Every queued event, oldest file first, then the pending file.
  static std::vector<std::string> QueuedTypes() {
    std::vector<std::string> all;
    for (const int64_t n : EventFiles())
      for (const auto& t : Types(EventsIn(n))) all.push_back(t);
    for (const auto& t : Types(GameCenterFiles::ReadArray(GameCenterFiles::Path(GameCenterFiles::kPending))))
      all.push_back(t);
    return all;
  }

  Gomoku::Test::TempDir data_;
  LocalHttpServer server_;
  std::shared_ptr<Engine::ManualClock> clock_;
  std::shared_ptr<Engine::MemorySettingsStore> store_;
  std::shared_ptr<TestConfig> config_;
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> bodies_;
};

}  // namespace OriPlugin::OriGameCenter::Test
