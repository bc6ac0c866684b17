/*
 * Copies the image's triangle stream into list and calls Reshape if it holds six vertices;
 * otherwise the builder stays untouched.
 */
#include "ui/effects/SimpleImageEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"

namespace OriUI {

void SimpleImageEffect::ModifyMesh(Engine::VertexHelper& vh) {
  // A disabled effect leaves the plain image.
  if (!IsActiveAndEnabled()) return;
  vh.GetUIVertexStream(list);
  if (list.size() != 6) {
    Engine::Log::Info("这个组件只能用在simple的image上", this);
    return;
  }
  Reshape(vh);
}

void SimpleImageEffect::Refresh() {
  if (auto* graphic = GetComponent<Engine::Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace OriUI
