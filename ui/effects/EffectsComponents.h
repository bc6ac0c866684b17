#pragma once
namespace OriUI {

// Lets templates and scenes carry the image shapes, mesh effects, screen
// masks and animated effects (registers the engine's widgets first when
// they are not yet known; idempotent).
void RegisterEffectsComponents();

}  // namespace OriUI
