#pragma once
// A scriptable host application behind the native bridge. Its methods are
// named "m" + id; each can answer its callback at once, after some frames,
// never, twice, with any text or to a wrong id, and return a result. It
// records every call and raises events on demand.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/NativeHost.h"

namespace Gomoku::Test {

class FakeNativeHost : public Engine::INativeHost,
                       public Engine::INativeBridge,
                       public std::enable_shared_from_this<FakeNativeHost> {
 public:
  static constexpr const char* kBridgeClass = "test.FakeBridge";
  static constexpr const char* kCallbackInterface = "test.FakeCallback";

  enum class When { Now, AfterFrames, Never, Twice, WrongId };
  struct Reply {
    Reply() = default;
    explicit Reply(When w, std::string text = "{}", int frameCount = 0)
        : when(w), content(std::move(text)), frames(frameCount) {}
    // A call that answers no callback and returns this result.
    static Reply Returns(Engine::NativeResult value) {
      Reply reply(When::Never);
      reply.result = std::move(value);
      return reply;
    }

    When when = When::Now;
    std::string content = "{}";
    int frames = 0;          // for AfterFrames
    int callbackArg = -1;    // which argument holds the id; -1: the first integer
    Engine::NativeResult result;
  };
  struct Record {
    std::string method;
    std::vector<Engine::NativeArg> args;
  };

  // Registers a new fake under the application's host class name.
  static std::shared_ptr<FakeNativeHost> Install();

  void Script(int id, Reply reply) { replies_[id] = std::move(reply); }
  // The id's method answers nothing to "getFunc".
  void Unresolved(int id) { unresolved_.push_back(id); }
  void RaiseEvent(const std::string& evt, const std::string& content);
  void Answer(int callbackId, const std::string& content);

  std::vector<Record> CallsTo(int id) const;
  int Resolves() const { return resolves_; }
  const std::vector<Record>& Calls() const { return calls_; }
  // The callback proxy the client last handed over.
  std::shared_ptr<Engine::INativeCallbackProxy> Proxy() const { return proxy_; }

  void LoadAll() override { ++loadAll_; }
  std::string GetV(int which) override;
  std::string GetFunc(const std::string& bridgeClass, int id) override;
  std::shared_ptr<Engine::INativeBridge> CallStatic(const std::string& bridgeClass, const std::string& method) override;
  Engine::NativeResult Call(const std::string& method, const std::vector<Engine::NativeArg>& args) override;

 private:
  void Deliver(const Reply& reply, int callbackId);

  std::map<int, Reply> replies_;
  std::vector<int> unresolved_;
  std::vector<Record> calls_;
  std::shared_ptr<Engine::INativeCallbackProxy> proxy_;
  int resolves_ = 0;
  int loadAll_ = 0;
};

}  // namespace Gomoku::Test
