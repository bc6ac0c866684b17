/*
 * Gives each object a life token for Refs to watch, and routes destruction to World's queue or
 * straight to DestroyNow.
 */
#include "engine/Object.h"

#include "engine/World.h"

namespace Engine {

Object::Object() : life_(std::make_shared<const int>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* target) {
  // Repeated requests queue the target once.
  if (!target || target->destroyPending_) return;
  target->destroyPending_ = true;
  World::QueueDestroy(target);
}

void Object::DestroyImmediate(Object* target) {
  if (target) target->DestroyNow();
}

}  // namespace Engine
