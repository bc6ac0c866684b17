/*
 * Writes the current time into the Text on its own object, at once when enabled and then every
 * second until disabled; without a Text it logs an error and switches the object off.
 */
#include "screens/shell/TimeLabel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Text.h"
#include "screens/shell/TimeUtil.h"

namespace Shell {

void TimeLabel::OnEnable() {
  text_ = gameObject()->GetComponent<Engine::Text>();
  if (!text_) {
    gameObject()->SetActive(false);
    Engine::Log::Error("TimeLabel组件必须挂在在Text上", this);
    return;
  }
  Refresh();
  refresh_ = Engine::Steps::InvokeRepeating(this, 1, 1, [this] { Refresh(); });
}

void TimeLabel::OnDisable() { refresh_.Cancel(); }

void TimeLabel::Refresh() { text_->SetText(TimeUtil::FormatTime(TimeUtil::Timestamp(), "HH:mm")); }

}  // namespace Shell
