#pragma once
// The stored settings the game core reads ("AiFirst", "Forbidden").
// Behind an interface so tests hand in their own values.
#include <string_view>

class ICoreSettings {
 public:
  static constexpr std::string_view AiFirstKey = "AiFirst";
  static constexpr std::string_view ForbiddenKey = "Forbidden";

  virtual ~ICoreSettings() = default;
  // `opt` when nothing is stored or the stored text does not parse.
  virtual bool GetBool(std::string_view key, bool opt) const = 0;
};

// The game's encrypted stored settings.
class PrefsCoreSettings : public ICoreSettings {
 public:
  bool GetBool(std::string_view key, bool opt) const override;

  static PrefsCoreSettings& Instance();
};
