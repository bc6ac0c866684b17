/*
 * Calls the static Register of each component class in turn and keeps no state of its own, so a
 * new component of these screens needs its own line here.
 */
#include "screens/match/EndGameComponents.h"

#include "screens/match/AutoBtn.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameChapterItem.h"
#include "screens/match/EndGameMapBoard.h"
#include "screens/match/EndGameMapPoint.h"
#include "screens/match/MapPointFocusItem.h"
#include "screens/match/ScrollFocusItem.h"
#include "screens/match/StepBtn.h"
#include "screens/match/StepNumLabel.h"
#include "screens/match/TempPieceItem.h"
#include "ui/focus/FocusComponents.h"

namespace Match {

// Each Register call ties a class to a name such as "Match.EndGameMapPoint" and to the settings a
// template may fill in.
void RegisterEndGameComponents() {
  OriPlugin::Focus::FocusComponents::Register();  // the list and the focus scopes
  EndGameChapterBoard::Register();
  EndGameChapterItem::Register();
  EndGameMapBoard::Register();
  EndGameMapPoint::Register();
  AutoBtn::Register();
  StepBtn::Register();
  StepNumLabel::Register();
  MapPointFocusItem::Register();
  ScrollFocusItem::Register();
  TempPieceItem::Register();
}

}  // namespace Match
