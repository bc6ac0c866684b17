#pragma once
namespace Match {

// Lets templates carry the in-match controls: the undo button, the undo
// question, the draw counter and the preset chat (idempotent).
void RegisterControlsComponents();

}  // namespace Match
