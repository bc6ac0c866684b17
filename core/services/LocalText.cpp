/*
 * Answers text and language queries through two replaceable functions, each kept in a
 * function-local static so it exists on first use, even during static initialization.
 */
#include "core/services/LocalText.h"

namespace {

LocalText::Lookup& CurrentLookup() {
  static LocalText::Lookup lookup;
  return lookup;
}

std::function<bool()>& CurrentIsChinese() {
  static std::function<bool()> isChinese;
  return isChinese;
}

}  // namespace

std::string LocalText::Get(std::string_view key, const std::vector<std::string>& args) {
  if (CurrentLookup()) return CurrentLookup()(key, args);
  return std::string(key);
}

// Without an installed check the answer is false.
bool LocalText::IsChinese() { return CurrentIsChinese() && CurrentIsChinese()(); }

void LocalText::Install(Lookup lookup, std::function<bool()> isChinese) {
  CurrentLookup() = std::move(lookup);
  CurrentIsChinese() = std::move(isChinese);
}
