/*
 * Looks the method up by name at each click, not when the button is bound, so a wrong name in a
 * template shows up as a logged error on clicking.
 */
#include "screens/match/ClickCall.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Selectable.h"

namespace Match {

void ClickCall::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener([this] { Call(); });
}

void ClickCall::Call() {
  Engine::Component* on = target.Get();
  if (!on) return;
  const auto object = Engine::Reflection::ObjectRef::Of(*on);
  const Engine::Reflection::BoundMethod bound = object ? object.FindMethod(method) : Engine::Reflection::BoundMethod{};
  if (!bound) {
    Engine::Log::Error("ClickCall: no method " + method + " on " + gameObject()->Name());
    return;
  }
  Engine::Reflection::Arguments args;
  if (!arg.empty()) args.emplace_back(arg);
  // The method must accept exactly what args holds, one string or nothing; a mismatch comes back
  // as a value and is logged.
  if (auto mismatch = bound.Invoke(args)) Engine::Log::Error("ClickCall " + method + ": " + mismatch->message);
}

}  // namespace Match
