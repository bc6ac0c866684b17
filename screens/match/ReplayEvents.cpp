/*
 * Lets replay controls run one callback on several match events; slot i of a control's id array
 * belongs to entry i of kEvents, for registering and removing alike.
 */
#include "screens/match/ReplayEvents.h"

#include "core/CChess.h"
#include "core/CChessRecord.h"
#include "core/GameInfo.h"

namespace Match {

namespace {
ClientEvent* const kEvents[3] = {&CChess::EvtStart, &CChess::EvtMove, &CChess::EvtUndo};
}

int RecordMoveCount() {
  const auto& info = CChess::gameInfo;
  return info && info->Record ? static_cast<int>(info->Record->MoveList.size()) : 0;
}

void ListenReplay(ClientEvent::ListenerId (&ids)[3], std::function<void()> then, bool undo) {
  for (int i = 0; i < (undo ? 3 : 2); ++i)
    ids[i] = kEvents[i]->Register([then](const ClientEvent&, const ClientEvent::Args&) { then(); });
}

void StopListening(ClientEvent::ListenerId (&ids)[3]) {
  // A zero id marks an unused slot, such as the undo slot when undo was false, so calling this
  // twice is harmless.
  for (int i = 0; i < 3; ++i) {
    if (ids[i]) kEvents[i]->Remove(ids[i]);
    ids[i] = 0;
  }
}

}  // namespace Match
