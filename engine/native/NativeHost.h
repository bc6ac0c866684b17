#pragma once
// The platform's host application as the native bridge reaches it: a host
// class found by name with the static "loadAll" and "getV", a bridge class
// with the static "getFunc" and a static method giving the bridge instance,
// and instance methods called by their real names. Hosts register under
// their class name; the desktop front-end registers one, tests a fake.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// The client's object that the host calls back, on the main thread.
class INativeCallbackProxy {
 public:
  virtual ~INativeCallbackProxy() = default;
  // The host-side interface the proxy implements.
  virtual const std::string& InterfaceName() const = 0;
  virtual void onCallback(int id, const std::string& content) = 0;
  virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// A string-keyed host map whose values are host strings or doubles.
using NativeMap = std::map<std::string, std::variant<std::string, double>>;
using NativeBytes = std::vector<std::uint8_t>;
using NativeArg = std::variant<std::string, std::int32_t, std::int64_t, bool, NativeBytes, NativeMap,
                               std::shared_ptr<INativeCallbackProxy>>;
// What an instance method returns: nothing, a text or a boolean.
using NativeResult = std::variant<std::monostate, std::string, bool>;

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;
  virtual NativeResult Call(const std::string& method, const std::vector<NativeArg>& args) = 0;
};

class INativeHost {
 public:
  virtual ~INativeHost() = default;
  virtual void LoadAll() = 0;
  virtual std::string GetV(int which) = 0;
  // The bridge class's static "getFunc": a method id to its real name.
  virtual std::string GetFunc(const std::string& bridgeClass, int id) = 0;
  // A static method of the bridge class that answers the bridge instance.
  virtual std::shared_ptr<INativeBridge> CallStatic(const std::string& bridgeClass, const std::string& method) = 0;
};

class NativeHosts {
 public:
  static void Register(const std::string& className, std::shared_ptr<INativeHost> host);
  // None when no host has that name.
  static std::shared_ptr<INativeHost> Find(const std::string& className);
  static void Reset();
};

}  // namespace Engine
