#pragma once
namespace Match {

// Lets templates carry the lobby, the invitation dialog, the record wall,
// its rows, the history dialog and the spectating screens (idempotent).
void RegisterLobbyComponents();

}  // namespace Match
