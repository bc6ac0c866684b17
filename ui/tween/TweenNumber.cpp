/*
 * Stores the blended number before ValueUpdate, so value() already returns it there.
 */
#include "ui/tween/TweenNumber.h"

namespace OriUI {

void TweenNumber::OnUpdate(float factor, bool isFinished) {
  mValue = from + (to - from) * factor;
  ValueUpdate(mValue, isFinished);
}

}  // namespace OriUI
