/*
 * Sets the active state of objects in Awake and does not listen for later changes of language.
 */
#include "framework/localization/ShowByLang.h"

#include <algorithm>

#include "framework/localization/Localization.h"

namespace OriPlugin::Localization {

void ShowByLang::Awake() {
  const bool listed = std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
  // With only en listed and zh current, false == true hides; with show off, false == false shows.
  const bool active = listed == show;
  if (Targets.empty()) {
    gameObject()->SetActive(active);
    return;
  }
  for (const auto& target : Targets)
    if (target) target->SetActive(active);
}

}  // namespace OriPlugin::Localization
