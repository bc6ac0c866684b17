/*
 * Passes presses to the current carousel, if any: a press from x 100 to 60 releases with -40, a
 * swipe to the next picture.
 */
#include "screens/shell/SmallNoticeItem.h"

#include "screens/shell/SmallNotice.h"

namespace Shell {

void SmallNoticeItem::OnPointerDown(Engine::PointerEventData&) {
  if (SmallNotice* notice = SmallNotice::instance()) notice->Hold();
}

void SmallNoticeItem::OnPointerUp(Engine::PointerEventData& eventData) {
  if (SmallNotice* notice = SmallNotice::instance()) notice->Release(eventData.position.x - eventData.pressPosition.x);
}

}  // namespace Shell
