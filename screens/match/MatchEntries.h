#pragma once
// The main menu's ways into the online screens, each behind the log-in gate,
// and the friends module's invitation dialog.
namespace Match {

void OpenLobby();
void OpenRecordWall();
// Invitations pushed by the game server open the invitation dialog.
void ServeInvitations();

}  // namespace Match
