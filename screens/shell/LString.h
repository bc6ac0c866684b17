#pragma once
// The localization keys and the loaders of the three text tables.

namespace Shell {

class LString {
 public:
  static void Load_UIPrefabText();
  static void Load_ClientScriptText();
  static void Load_KibuText();
};

}  // namespace Shell
