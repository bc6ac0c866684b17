#pragma once
// What the replay controls share: the replayed record's length, and their
// listening to the match controller's start, move and undo events.
#include <functional>

#include "core/services/ClientEvent.h"

namespace Match {

// The number of moves of the current match's record; 0 without a record
// or without a move list.
int RecordMoveCount();

// Registers then on EvtStart, EvtMove and, with undo, EvtUndo.
void ListenReplay(ClientEvent::ListenerId (&ids)[3], std::function<void()> then, bool undo);
void StopListening(ClientEvent::ListenerId (&ids)[3]);

}  // namespace Match
