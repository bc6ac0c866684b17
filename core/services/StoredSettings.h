#pragma once
// The player's stored switches as the game core reads them ("AiFirst",
// "ShowHint"). The encrypted settings store installs its reader here; until
// then every read gives the caller's default.
#include <functional>
#include <string_view>

class StoredSettings {
 public:
  using BoolReader = std::function<bool(std::string_view key, bool def)>;

  static bool GetBool(std::string_view key, bool def);
  // An empty reader restores the default.
  static void Install(BoolReader reader);
};
