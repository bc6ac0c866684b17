/*
 * Shows or hides the selection mark, if one is set.
 */
#include "screens/shell/Avatar.h"

#include "engine/GameObject.h"

namespace Shell {

void Avatar::SetChecked(bool on) {
  if (iCheck) iCheck->SetActive(on);
}

}  // namespace Shell
