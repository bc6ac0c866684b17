/*
 * Init marks the module hot-fixed at once; Update runs OnUpdate when set.
 */
#include "client/ScriptModule.h"

void ScriptModule::Init(Action cb) {
  hotfixed_ = true;
  if (cb) cb();
}

void ScriptModule::Update() {
  if (OnUpdate) OnUpdate();
}
