#include "screens/shell/BatteryIcon.h"

#include "engine/TimedSteps.h"
#include "engine/native/SystemInfo.h"
#include "engine/ui/Image.h"

namespace Shell {

void BatteryIcon::OnEnable() {
  Refresh();
  refresh_ = Engine::Steps::InvokeRepeating(this, kPeriod, kPeriod, [this] { Refresh(); });
}

void BatteryIcon::OnDisable() { refresh_.Cancel(); }

// A device without a battery (level unknown) runs on mains: shown full.
void BatteryIcon::Refresh() {
  if (!slider) return;
  const float level = Engine::SystemInfo::BatteryLevel();
  slider->SetFillAmount(level < 0 ? 1 : level);
}

}  // namespace Shell
