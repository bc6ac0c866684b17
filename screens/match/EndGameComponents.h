#pragma once
// Makes the endgame chapter list and map, the replay controls and the TV
// focus items of the match screens known to templates.
namespace Match {

void RegisterEndGameComponents();

}  // namespace Match
