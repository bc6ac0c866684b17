#pragma once
namespace Shell {

// Lets templates carry the shell's screens and widgets (idempotent).
void RegisterShellComponents();

}  // namespace Shell
