#pragma once
// The language the game starts in and what hangs on it: the command line's
// choice, else the stored one, else the device's; the three text tables; and
// the language's fonts for every text.
#include <optional>

#include "framework/localization/LanguageEnum.h"

namespace Shell {

void UseStartLanguage(std::optional<OriPlugin::Localization::LanguageEnum> commandLine = {});
// Gives the game core (which reads no text tables itself) its texts from the
// loaded tables, and whether the language is Chinese.
void InstallCoreTexts();

}  // namespace Shell
