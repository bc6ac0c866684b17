/*
 * Adds Speed times the frame's seconds to a running offset and writes it to the material; with no
 * renderer or material the offset stands still.
 */
#include "ui/effects/UVMove.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace OriUI {

void UVMove::Awake() {
  if (!Renderer) Renderer = GetComponent<Engine::Renderer>();
}

void UVMove::Update() {
  if (!Renderer) return;
  const auto material = SharedMaterial ? Renderer->sharedMaterial : Renderer->material();
  if (!material) return;
  _offset += Speed * Engine::Time::DeltaTime();
  material->SetTextureOffset(PropertyName, _offset);
}

}  // namespace OriUI
