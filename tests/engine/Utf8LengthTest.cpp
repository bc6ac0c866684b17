#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

// Players' texts are limited in UTF-16 units, as the server counts them.
TEST(Utf8Length, CountsUtf16UnitsWithEmojiAsTwoAndEachBrokenPartAsOne) {
  const struct {
    std::string text;
    size_t units;
  } cases[] = {
      {"", 0},
      {"Zoë", 3},
      {"五子棋", 3},
      {"\xF0\x9F\x98\x80", 2},           // an emoji beyond the basic plane
      {"a\xF0\x9F\x98\x80" "b", 4},
      {"\xE4\xB8" "x", 2},               // a cut sequence, then x
      {"\xED\xA0\x80", 3},               // an encoded surrogate: three broken parts
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::Utf8::Utf16Length(c.text), c.units) << c.text;
}

}  // namespace
