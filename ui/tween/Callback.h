#pragma once
// A callback without arguments and without result. Copies are the same
// callback. One that names a registered method of a component compares by
// that component and name, like every other callback naming the same method,
// and finds the method by name when first called; it calls nothing once the
// component is gone.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace OriUI {

class Callback {
 public:
  using Function = std::function<void()>;

  Callback() = default;
  // A plain callback; an empty function gives an empty callback.
  Callback(Function function);  // NOLINT: lambdas convert implicitly
  // A registered method without parameters of a component; bound is the
  // method already found, when the caller has it.
  static Callback Method(Engine::Component* target, std::string methodName, Function bound = {});

  explicit operator bool() const { return impl_ != nullptr; }
  void operator()() const;

  // The component whose method it names; none for a plain callback.
  Engine::Component* Target() const;
  bool NamesMethod() const { return impl_ && impl_->named; }
  const std::string& MethodName() const;

  friend bool operator==(const Callback& a, const Callback& b);

 private:
  struct Impl {
    bool named = false;
    Engine::Ref<Engine::Component> target;
    std::string methodName;
    mutable Function function;
  };
  std::shared_ptr<const Impl> impl_;
};

}  // namespace OriUI
