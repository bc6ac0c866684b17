/*
 * Checks the shape of generated identifiers, plain and dashed, by matching the whole string
 * against a pattern, and draws 200 to catch repeats.
 */
#include "engine/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(Guid, HexIsAVersionFourIdentifierAndEachIsNew) {
  // 12 + 1 + 3 + 1 + 15 makes 32 digits.
  const std::regex form("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = Engine::Guid::NewHex();
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, DashedGroupsTheDigitsEightFourFourFourTwelve) {
  const std::string id = Engine::Guid::NewDashed();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
}

}  // namespace
