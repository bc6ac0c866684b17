#pragma once
// The language the game starts in and what hangs on it: the command line's
// choice, else the stored one, else the device's; the three text tables; and
// the language's fonts for every text.
#include <optional>

#include "framework/localization/LanguageEnum.h"

namespace Shell {

void UseStartLanguage(std::optional<OriPlugin::Localization::LanguageEnum> commandLine = {});

}  // namespace Shell
