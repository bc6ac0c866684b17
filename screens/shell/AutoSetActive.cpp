/*
 * Enabling starts a two-second timer that destroys the object; disabling it earlier cancels the
 * timer.
 */
#include "screens/shell/AutoSetActive.h"

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"

namespace Shell {

void AutoSetActive::OnEnable() {
  end_ = Engine::Steps::WaitSeconds(this, 2, [this] { Engine::Object::Destroy(gameObject()); });
}

void AutoSetActive::OnDisable() { end_.Cancel(); }

}  // namespace Shell
