/*
 * Passes its own object to the engine's static batching at Start.
 */
#include "ui/util/StaticBatchThis.h"

#include "engine/GameObject.h"
#include "engine/ui/StaticBatching.h"

namespace KezUtility {

void StaticBatchThis::Start() { Engine::StaticBatchingUtility::Combine(*gameObject()); }

}  // namespace KezUtility
