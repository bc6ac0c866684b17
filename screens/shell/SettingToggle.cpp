#include "screens/shell/SettingToggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Shell {

void SettingToggle::Awake() {
  _toggle = GetComponent<Engine::Toggle>();
  // A group turns the other toggles off without a click on them.
  if (_toggle) _toggle->onValueChanged.AddListener([this](bool) { Refresh(); });
}

void SettingToggle::Refresh() {
  const bool on = _toggle && _toggle->IsOn();
  if (onNode) onNode->SetActive(on);
  if (offNode) offNode->SetActive(!on);
}

void SettingToggle::OnPointerClick(Engine::PointerEventData&) { Refresh(); }

}  // namespace Shell
