#pragma once
// The social pages on the game's templates over the recording client: the
// test answers each server call as the server would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "framework/json/JToken.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/CommonTip.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellFixture.h"

namespace Gomoku::Test {

class SocialFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    client->network.isLogin = true;
    // The phone canvas, so that the lists have room for their cells.
    static_cast<Engine::RectTransform*>(menu->transform()->Parent())->SetSizeDelta({1080, 1920});
  }

  // The oldest unanswered call of the action; fails the test when none.
  FakeNetworkModule::Call* Pending(const std::string& action) {
    for (size_t i = answered_.size(); i < client->network.calls.size(); ++i) answered_.push_back(false);
    for (size_t i = 0; i < client->network.calls.size(); ++i)
      if (!answered_[i] && client->network.calls[i].action == action) return &client->network.calls[i];
    ADD_FAILURE() << "no call of " << action;
    return nullptr;
  }
  // Answers it with a result, or with an error when error is set.
  void Answer(const std::string& action, const std::string& resultJson, std::optional<std::string> error = {}) {
    FakeNetworkModule::Call* call = Pending(action);
    if (!call) return;
    answered_[static_cast<size_t>(call - client->network.calls.data())] = true;
    const auto done = call->onDone;  // the answer may send more calls
    // Read inside an array, so that a bare number or text parses too.
    const auto result = OriPlugin::Data::Json::JToken::Parse("[" + resultJson + "]")[0];
    done(OriPlugin::RPC::RPCResp(nullptr, std::move(error), result));
    Run(kFrame);
  }
  void Fail(const std::string& action) { Answer(action, "{}", "服务器错误"); }
  size_t Sent(const std::string& action) const {
    size_t n = 0;
    for (const auto& call : client->network.calls) n += call.action == action;
    return n;
  }
  const FakeNetworkModule::Call& Last(const std::string& action) const {
    for (auto it = client->network.calls.rbegin(); it != client->network.calls.rend(); ++it)
      if (it->action == action) return *it;
    throw std::runtime_error("no call of " + action);
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> ids;
    for (const auto& [id, params] : client->analytics.events) ids.push_back(id);
    return ids;
  }
  static std::string Stored(const char* key) { return Engine::Settings::Store().GetString(key); }

  // A player object as the server sends it.
  static std::string PlayerJson(int id, const std::string& name, bool online = false) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "avatar": 1, "rScore": 1200, "status": )" +
           (online ? "true" : "false") + "}";
  }

 private:
  std::vector<bool> answered_;
};

}  // namespace Gomoku::Test
