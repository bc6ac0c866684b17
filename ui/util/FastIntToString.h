#pragma once
// Decimal texts of the small integers (-100 to 100) made once, so that
// counters and scores turn into text without building a new one.
#include <map>
#include <string>

namespace OriUI {

class FastIntToString {
 public:
  // The cached text for -100..100, else the ordinary decimal text.
  static std::string ToStringFast(int i);
  // The cached text itself; none outside -100..100.
  static const std::string* Cached(int i);

 private:
  static const std::map<int, std::string>& Dict();
};

}  // namespace OriUI
