/*
 * Keeps one replaceable reader in a function-local static and asks it on each read, with no
 * caching of values.
 */
#include "core/services/StoredSettings.h"

namespace {
StoredSettings::BoolReader& Reader() {
  static StoredSettings::BoolReader reader;
  return reader;
}
}  // namespace

bool StoredSettings::GetBool(std::string_view key, bool def) { return Reader() ? Reader()(key, def) : def; }

void StoredSettings::Install(BoolReader reader) { Reader() = std::move(reader); }
