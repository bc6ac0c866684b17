#pragma once
namespace Match {

// Lets templates carry the lobby, the invitation dialog, the record wall,
// its rows and the history dialog (idempotent).
void RegisterLobbyComponents();

}  // namespace Match
