/*
 * Requests the destruction of its whole object, not just this component.
 */
#include "ui/util/DestroyOnCreate.h"

#include "engine/GameObject.h"

namespace KezUtility {

void DestroyOnCreate::Awake() { Engine::Object::Destroy(gameObject()); }

}  // namespace KezUtility
