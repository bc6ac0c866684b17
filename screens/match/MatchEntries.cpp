/*
 * Hands the online screens' Show functions to the connect dialog as callbacks, and makes the
 * battle dialog the friend module's answer to an invitation.
 */
#include "screens/match/MatchEntries.h"

#include "client/FriendModule.h"
#include "screens/match/BattleDialog.h"
#include "screens/match/BookBoard.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/shell/ConnectDialog.h"

namespace Match {

void OpenLobby() { Shell::ConnectDialog::Show(&OnlineSelectBoard::Show); }

void OpenRecordWall() { Shell::ConnectDialog::Show(&BookBoard::Show); }

void ServeInvitations() { FriendModule::screens.Invite = &BattleDialog::Show; }

}  // namespace Match
