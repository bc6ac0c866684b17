/*
 * Serves decimal texts from a prebuilt table and falls back to std::to_string for numbers outside
 * it.
 */
#include "ui/util/FastIntToString.h"

namespace OriUI {

const std::map<int, std::string>& FastIntToString::Dict() {
  // Filled on the first call and constant afterwards, which keeps the pointers returned by Cached
  // usable.
  static const std::map<int, std::string> dict = [] {
    std::map<int, std::string> texts;
    for (int i = -100; i <= 100; ++i) texts.emplace(i, std::to_string(i));
    return texts;
  }();
  return dict;
}

const std::string* FastIntToString::Cached(int i) {
  auto found = Dict().find(i);
  return found == Dict().end() ? nullptr : &found->second;
}

std::string FastIntToString::ToStringFast(int i) {
  if (const std::string* cached = Cached(i)) return *cached;
  return std::to_string(i);
}

}  // namespace OriUI
