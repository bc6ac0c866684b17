/*
 * Moves a component through its lifecycle: Sync compares the enabled and active state with what
 * has been notified and sends the notices that are due. awoken_ and enableNotified_ record what
 * was sent, which keeps Awake single and pairs OnEnable with OnDisable. Sync dereferences
 * gameObject_, so the component must already be on an object.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/FrameTask.h"
#include "engine/Log.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Sync();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free; if it fails, the mangled name is
  // used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  const std::string_view full = status == 0 && demangled ? demangled.get() : mangled;
  std::string name;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full.compare(i, 2, "::") == 0) {
      name += '.';
      ++i;
    } else {
      name += full[i];
    }
  }
  return name;
}

void Component::Sync() {
  const bool active = gameObject_->ActiveInHierarchy();
  if (active && !awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have changed the state; read it again.
  const bool live = enabled_ && gameObject_->ActiveInHierarchy();
  if (live && !enableNotified_) {
    // Set before the call, so that a Sync nested inside OnEnable does not send the notice twice.
    enableNotified_ = true;
    OnEnable();
  } else if (!live && enableNotified_) {
    SendDisable();
  }
  if (!gameObject_->ActiveInHierarchy()) FrameTasks::OwnerDeactivated(this);
}

void Component::SendDisable() {
  if (!enableNotified_) return;
  enableNotified_ = false;
  OnDisable();
}

void Component::SendDestroy() {
  // Tasks are cancelled even for a component that was never awoken and so gets no OnDestroy.
  FrameTasks::CancelOwnedBy(this);
  if (awoken_) OnDestroy();
}

void Component::DestroyNow() {
  if (dying_ || !gameObject_) return;
  if (gameObject_->transform() == this) {
    Log::Error("A Transform cannot be destroyed; destroy its object instead", this);
    return;
  }
  dying_ = true;
  // The handlers can end up destroying this component, so self is tested before each further step;
  // dying_ stops a nested DestroyNow.
  Ref<Component> self(this);
  SendDisable();
  if (self) SendDestroy();
  if (self) gameObject_->RemoveComponent(this);
}

}  // namespace Engine
