#pragma once
namespace Shell {

// Lets templates carry the settings, language and intro dialogs and the
// sound root with its players (idempotent).
void RegisterSettingsComponents();

}  // namespace Shell
