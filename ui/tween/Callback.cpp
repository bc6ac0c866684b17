/*
 * Runs either a stored function or a component method looked up by name. Copies share one Impl, so
 * a method found through one copy serves them all.
 */
#include "ui/tween/Callback.h"

#include "engine/Reflection.h"

namespace OriUI {

Callback::Callback(Function function) {
  if (function) impl_ = std::make_shared<const Impl>(Impl{false, nullptr, {}, std::move(function)});
}

Callback Callback::Method(Engine::Component* target, std::string methodName, Function bound) {
  Callback callback;
  callback.impl_ = std::make_shared<const Impl>(Impl{true, target, std::move(methodName), std::move(bound)});
  return callback;
}

void Callback::operator()() const {
  if (!impl_) return;
  if (!impl_->named) {
    impl_->function();
    return;
  }
  Engine::Component* target = impl_->target.Get();
  if (!target) return;
  // Looked up on the first call and kept; a failed lookup stays empty and is tried again next
  // time.
  if (!impl_->function)
    impl_->function = Engine::Reflection::ObjectRef::Of(*target).FindMethod(impl_->methodName).Bind();
  if (impl_->function) impl_->function();
}

Engine::Component* Callback::Target() const { return impl_ && impl_->named ? impl_->target.Get() : nullptr; }

const std::string& Callback::MethodName() const {
  static const std::string none;
  return impl_ ? impl_->methodName : none;
}

// Plain callbacks are equal only as copies of each other. Once their component is gone, separately
// made named callbacks no longer match, though copies still do.
bool operator==(const Callback& a, const Callback& b) {
  if (a.impl_ == b.impl_) return true;
  if (!a.NamesMethod() || !b.NamesMethod()) return false;
  return a.Target() && a.Target() == b.Target() && a.MethodName() == b.MethodName();
}

}  // namespace OriUI
