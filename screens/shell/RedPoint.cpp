/*
 * An empty value still lights the point and hides just the label beside it.
 */
#include "screens/shell/RedPoint.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Shell {

void RedPoint::SetText(const std::string& value) {
  gameObject()->SetActive(true);
  if (!text) return;
  text->gameObject()->SetActive(!value.empty());
  text->SetText(value);
}

}  // namespace Shell
