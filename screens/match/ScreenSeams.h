#pragma once
// Connects the screens that cannot see each other (the shell's below the
// match screens) through their hooks: the profile, rankings, history and
// chat reached from cards and rows, the lobby's buttons, the game screen
// opened by a desk, and the way back to the lobby.
namespace Match {

void ConnectScreenSeams();

}  // namespace Match
