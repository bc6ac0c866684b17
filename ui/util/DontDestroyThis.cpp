/*
 * Marks its object as persistent as soon as it awakes.
 */
#include "ui/util/DontDestroyThis.h"

#include "engine/GameObject.h"

namespace OriUI {

void DontDestroyThis::Awake() { gameObject()->SetPersistent(true); }

}  // namespace OriUI
