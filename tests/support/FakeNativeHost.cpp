/*
 * Plays the host application for the native bridge, in one object that is both host and bridge.
 * The client asks GetV for the class names, GetFunc for a method name per id, and CallStatic with
 * "m0" for the bridge. Call with id 1 hands over the callback proxy, and later calls are looked up
 * in the scripted replies and answered through it. Until the proxy has arrived, answers and events
 * are dropped without a word.
 */
#include "tests/support/FakeNativeHost.h"

#include <algorithm>

#include "engine/FrameTask.h"
#include "engine/native/SystemInfo.h"

namespace Gomoku::Test {

namespace {

// "m12" gives 12; a lone "m" or another first letter gives -1. Text after the "m" that isn't a
// number makes stoi throw.
int IdOf(const std::string& method) { return method.size() > 1 && method[0] == 'm' ? std::stoi(method.substr(1)) : -1; }

int CallbackId(const std::vector<Engine::NativeArg>& args, int index) {
  // An index past the end means no callback, but an argument there of another type makes std::get
  // throw.
  if (index >= 0) return index < static_cast<int>(args.size()) ? std::get<std::int32_t>(args[index]) : -1;
  for (const auto& arg : args)
    if (const auto* id = std::get_if<std::int32_t>(&arg)) return *id;
  return -1;
}

}  // namespace

std::shared_ptr<FakeNativeHost> FakeNativeHost::Install() {
  auto host = std::make_shared<FakeNativeHost>();
  Engine::NativeHosts::Register(Engine::SystemInfo::ApplicationIdentifier() + ".AppActivity", host);
  return host;
}

std::string FakeNativeHost::GetV(int which) {
  if (which == 2) return kBridgeClass;
  if (which == 3) return kCallbackInterface;
  return {};
}

std::string FakeNativeHost::GetFunc(const std::string& bridgeClass, int id) {
  // Counted before the checks, so lookups that fail are included.
  ++resolves_;
  if (bridgeClass != kBridgeClass || std::ranges::find(unresolved_, id) != unresolved_.end()) return {};
  return "m" + std::to_string(id);
}

std::shared_ptr<Engine::INativeBridge> FakeNativeHost::CallStatic(const std::string& bridgeClass,
                                                                  const std::string& method) {
  if (bridgeClass != kBridgeClass || method != "m0") return nullptr;
  return shared_from_this();
}

Engine::NativeResult FakeNativeHost::Call(const std::string& method, const std::vector<Engine::NativeArg>& args) {
  calls_.push_back({method, args});
  const int id = IdOf(method);
  if (id == 1 && !args.empty()) proxy_ = std::get<std::shared_ptr<Engine::INativeCallbackProxy>>(args[0]);
  const auto found = replies_.find(id);
  if (found == replies_.end()) return {};
  // A copy, because Deliver can run client code that scripts this id anew before the result is
  // returned.
  const Reply reply = found->second;
  // With When::Now or When::Twice the client's callback runs before Call has returned its result.
  Deliver(reply, CallbackId(args, reply.callbackArg));
  return reply.result;
}

void FakeNativeHost::Deliver(const Reply& reply, int callbackId) {
  if (callbackId < 0) return;
  switch (reply.when) {
    case When::Now:
      Answer(callbackId, reply.content);
      break;
    case When::Twice:
      Answer(callbackId, reply.content);
      Answer(callbackId, reply.content);
      break;
    case When::WrongId:
      Answer(callbackId + 1000, reply.content);
      break;
    case When::AfterFrames: {
      int left = reply.frames;
      // Keeps the host alive until the delayed answer has gone out.
      auto self = shared_from_this();
      Engine::FrameTasks::Start(nullptr, [self, left, callbackId, content = reply.content]() mutable {
        // With frames at 2 the task returns false twice and answers on its third run; at 0 it
        // answers on the first.
        if (left-- > 0) return false;
        self->Answer(callbackId, content);
        return true;
      });
      break;
    }
    case When::Never:
      break;
  }
}

void FakeNativeHost::RaiseEvent(const std::string& evt, const std::string& content) {
  if (proxy_) proxy_->onEvent(evt, content);
}

void FakeNativeHost::Answer(int callbackId, const std::string& content) {
  if (proxy_) proxy_->onCallback(callbackId, content);
}

std::vector<FakeNativeHost::Record> FakeNativeHost::CallsTo(int id) const {
  std::vector<Record> out;
  for (const auto& call : calls_)
    if (IdOf(call.method) == id) out.push_back(call);
  return out;
}

}  // namespace Gomoku::Test
