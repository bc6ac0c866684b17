/*
 * Turns the object a little each frame; multiplying the step on the right keeps it about the
 * object's own axes.
 */
#include "ui/effects/Rotate.h"

#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace OriUI {

void Rotate::Update() {
  const float dt = timeScale ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();
  transform()->SetLocalRotation(transform()->LocalRotation() * Engine::Quaternion::Euler(eulerAngle * dt));
}

}  // namespace OriUI
