#pragma once

namespace Shell {
// Lets templates carry the profile, the avatar grid with its cells and the
// nickname dialog (idempotent).
void RegisterProfileComponents();
}  // namespace Shell
