#pragma once
// Layers by mask and by index. A mask is a 32-bit set of layers, an index
// 0..31.
#include <cstdint>

#include "engine/GameObject.h"

namespace KezUtility {

class LayerUtility {
 public:
  // The index of the highest layer of a positive mask; -1, with an error
  // line, for a mask that names none (0, or one with layer 31).
  static int GetLayerIndex(int32_t mask);
  static int32_t GetLayerMaskFromIndex(int index);
  // A mask that names no layer is logged and the layers stay as they are.
  static void SetLayer(Engine::GameObject& object, int32_t mask);
  static void SetLayerRecursion(Engine::GameObject& object, int32_t mask);
  static void SetLayerRecursionByIndex(Engine::GameObject& object, int layer);
};

}  // namespace KezUtility
