#pragma once
// Static batching: the meshes of a subtree that never move are merged, one
// mesh per material, in the root's local space. The renderer draws a batch
// at its root's placement instead of the renderers that went into it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

namespace Engine {

class GameObject;

class StaticBatch : public Component {
 public:
  struct Part {
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
  };
  std::vector<Part> parts;
};

class StaticBatchingUtility {
 public:
  // Merges the meshes of every active, enabled mesh renderer on root and
  // below that is not batched yet; their renderers are marked as batched.
  // The batch sits on root. Returns it, none when there was nothing to merge.
  static StaticBatch* Combine(GameObject& root);
};

}  // namespace Engine
