/*
 * Translates between layer masks and indices, and gives a layer to one object or to its whole
 * subtree.
 */
#include "ui/util/LayerUtility.h"

#include "engine/Log.h"

namespace KezUtility {

int LayerUtility::GetLayerIndex(int32_t mask) {
  // The shifted mask equals 1 once its highest set bit reaches bit 0: 12 becomes 6, 3, then 1, so
  // index 3. A negative mask shifts in ones and never becomes 1.
  for (int i = 0; i <= 32; ++i)
    if ((mask >> (i % 32)) == 1) return i;
  Engine::Log::Error("获取layermask的序号时出错");
  return -1;
}

// The index wraps at 32, so 33 gives the same mask as 1.
int32_t LayerUtility::GetLayerMaskFromIndex(int index) { return static_cast<int32_t>(1u << (index & 31)); }

void LayerUtility::SetLayer(Engine::GameObject& object, int32_t mask) {
  const int layer = GetLayerIndex(mask);
  if (layer >= 0) object.SetLayer(layer);
}

void LayerUtility::SetLayerRecursion(Engine::GameObject& object, int32_t mask) {
  const int layer = GetLayerIndex(mask);
  if (layer >= 0) SetLayerRecursionByIndex(object, layer);
}

void LayerUtility::SetLayerRecursionByIndex(Engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  const Engine::Transform* t = object.transform();
  for (int i = 0; i < t->ChildCount(); ++i) SetLayerRecursionByIndex(*t->GetChild(i)->gameObject(), layer);
}

}  // namespace KezUtility
