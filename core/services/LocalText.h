#pragma once
// Localized texts and the current language as the game core reads them. The
// localization service installs its lookup here; until then a key reads as
// itself, as a missing key does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LocalText {
 public:
  using Lookup = std::function<std::string(std::string_view key, const std::vector<std::string>& args)>;

  static std::string Get(std::string_view key, const std::vector<std::string>& args = {});
  static bool IsChinese();

  // Empty functions restore the defaults.
  static void Install(Lookup lookup, std::function<bool()> isChinese);
};
