/*
 * Reads the core's settings from the encrypted preferences through one shared reader that keeps no
 * values itself.
 */
#include "core/ICoreSettings.h"

#include "framework/security/EncryptedPrefs.h"

bool PrefsCoreSettings::GetBool(std::string_view key, bool opt) const {
  return OriPlugin::Security::EncryptedPrefs::GetBool(key, opt);
}

PrefsCoreSettings& PrefsCoreSettings::Instance() {
  static PrefsCoreSettings settings;
  return settings;
}
