/*
 * Asks the question once, in Awake, and sets the active state from it, so later changes of the
 * answer are not followed.
 */
#include "screens/shell/ShowByFunc.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Shell {

void ShowByFunc::Awake() {
  if (!InvokeTarget || FuncName.empty()) return;
  const std::string where = InvokeTarget->TypeName() + "." + FuncName;
  const auto answer = Engine::Reflection::ObjectRef::Of(*InvokeTarget.Get()).GetProperty(FuncName);
  if (!answer) {
    Engine::Log::Error("ShowByFunc: " + where + " not found!", this);
    return;
  }
  // The pointer form of any_cast gives null for a non-bool value instead of throwing.
  const bool* result = std::any_cast<bool>(&*answer);
  if (!result) {
    Engine::Log::Error("ShowByFunc: " + where + " should return bool!", this);
    return;
  }
  // With Show false, an answer of false activates the targets.
  const bool active = *result == Show;
  if (Targets.empty()) gameObject()->SetActive(active);
  for (const auto& target : Targets)
    if (target) target->SetActive(active);
}

}  // namespace Shell
