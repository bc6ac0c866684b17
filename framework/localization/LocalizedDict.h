#pragma once
// The one table of localized texts of the process: key to text, filled
// from the text tables ("UIPrefabText", "ClientScriptText", "KibuText")
// of the current language, later tables winning on repeated keys.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/FormatArg.h"

namespace OriPlugin::Localization {

class LocalizedDict {
 public:
  static LocalizedDict& Ins();

  // Adds a text table (a JSON object of texts) loaded through LResources.
  // Never raises: a missing or malformed table is logged and adds nothing,
  // a member that is not a text is logged and skipped.
  void Load(std::string_view name);
  // The key's text, formatted with args when there are any, with "$$$"
  // turned into CR LF and backslash-n into LF; the key itself (logged)
  // when it is missing or its text is empty.
  std::string Localized(std::string_view key, const std::vector<FormatArg>& args = {}) const;
  void UnLoad() { Dict.clear(); }

  std::map<std::string, std::string, std::less<>> Dict;

 private:
  LocalizedDict() = default;
  void Add(std::string key, std::string text);
};

}  // namespace OriPlugin::Localization
