/*
 * Each loader passes its table's name to the LocalizedDict that Ins() returns; the key constants
 * themselves need no loading.
 */
#include "screens/shell/LString.h"

#include "framework/localization/LocalizedDict.h"

namespace Shell {

using OriPlugin::Localization::LocalizedDict;

void LString::Load_UIPrefabText() { LocalizedDict::Ins().Load("UIPrefabText"); }
void LString::Load_ClientScriptText() { LocalizedDict::Ins().Load("ClientScriptText"); }
void LString::Load_KibuText() { LocalizedDict::Ins().Load("KibuText"); }

}  // namespace Shell
