/*
 * Runs the word filter over a table of texts, checks its trim and check-only switches, and loads
 * the word list from the build's resources. The first two tests hand their words in through
 * SetWords and need no engine. The last one goes through Init and Ready and ticks the engine until
 * the list has arrived.
 */
#include "client/WordFilterModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/TextAsset.h"
#include "framework/resources/UResources.h"

namespace Gomoku::Test {
namespace {

TEST(WordFilterModuleTest, FindsAndMasksWordsByTheTable) {
  struct Case {
    const char* words;
    const char* content;
    int gap;
    const char* mask;
    bool found;
    const char* output;
  };
  // gap is how many other characters may stand between two neighbouring letters of a word. With 1,
  // "a-bc" matches and "a--bc" does not. The characters in between are masked too, and the whole
  // mask replaces each character: "傻x瓜" with "##" gives 3 * 2 = 6 signs.
  const Case cases[] = {
      {"abc", "xabcx", 0, "*", true, "x***x"},
      {"abc", "xAbCx", 0, "*", true, "x***x"},  // case-insensitive
      {"abc", "a-bc", 0, "*", false, "a-bc"},
      {"abc", "a-bc", 1, "*", true, "****"},
      {"abc", "a--bc", 1, "*", false, "a--bc"},
      {"abc", "abc abc", 0, "*", true, "*** ***"},
      {"abc", "ab abc", 0, "*", true, "ab ***"},       // first letters earlier in the text
      {"abc", "a a-b-c", 1, "*", true, "a *****"},
      {"a", "bab", 0, "A", true, "bAb"},               // the mask spells the word
      {"a*b", "xab", 0, "*", true, "x**"},              // the mask is taken out of the word
      {"**\r\nab", "ab", 0, "*", true, "**"},           // a word of masks only is skipped
      {"傻瓜", "你是傻瓜吗", 0, "*", true, "你是**吗"},
      {"傻瓜", "傻x瓜", 1, "##", true, "######"},
      {"abc", "xyz", 3, "*", false, "xyz"},
  };
  for (const Case& c : cases) {
    WordFilterModule filter;
    filter.SetWords(c.words);
    std::string output;
    EXPECT_EQ(filter.Filter(c.content, output, c.gap, false, false, c.mask), c.found) << c.words << " in " << c.content;
    EXPECT_EQ(output, c.output) << c.words << " in " << c.content;
  }
}

TEST(WordFilterModuleTest, CheckOnlyTrimAndAnEmptyList) {
  WordFilterModule filter;
  std::string output;
  // With no words nothing is found, yet the output is still written, trimmed.
  EXPECT_FALSE(filter.Filter(" abc ", output, 0, false, true, "*"));
  EXPECT_EQ(output, "abc");
  filter.SetWords("b\r\n\r\nabc");
  EXPECT_EQ(filter.Words(), (std::vector<std::string>{"b", "", "abc"}));
  // Check-only reports the hit and leaves the text unmasked; trimming still applies.
  EXPECT_TRUE(filter.Filter(" abc ", output, 0, true, true, "*"));
  EXPECT_EQ(output, "abc");
  // Masking "b" first leaves "a*c", in which "abc" no longer matches. The other order would give "
  // *** ".
  EXPECT_TRUE(filter.Filter(" abc ", output, 0, false, false, "*"));
  EXPECT_EQ(output, " a*c ");  // in list order: "b" first
}

TEST(WordFilterModuleTest, TheBuildResourceLoadsAtReady) {
  Engine::Runtime::Reset();
  Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  WordFilterModule filter;
  filter.Init({});
  filter.Ready();
  // The list may arrive some frames after Ready, so up to five are run, ending as soon as there
  // are words.
  for (int i = 0; i < 5 && filter.Words().empty(); ++i) Engine::Runtime::Tick(1.0f / 60);
  ASSERT_FALSE(filter.Words().empty());
  std::string output;
  EXPECT_TRUE(filter.Filter("不要作弊", output, 0, false, false, "*"));
  EXPECT_EQ(output, "不要**");
  Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Gomoku::Test
