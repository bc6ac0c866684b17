/*
 * Checks the text table from loading to formatted look-up. Load merges a JSON file into the shared
 * Dict, choosing the language's folder first, and Localized or the LocalizedUtil shortcuts then
 * find a key, fill in arguments and restore line breaks. Problems are logged and not thrown, so
 * the cases count log errors beside the results.
 */
#include "framework/localization/LocalizedDict.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::LocalizedDict;
using OriPlugin::Localization::LocalizedUtil;

class LocalizedDictTest : public LocalizationTest {
 protected:
  // A reference to the one shared table, which the fixture empties before and after each test.
  LocalizedDict& dict_ = LocalizedDict::Ins();
};

TEST_F(LocalizedDictTest, TablesLoadFromTheLanguageFolderFirst) {
  builtIn_.Write("en/ClientScriptText.json", R"({"HELLO": "Hello", "ONLY_EN": "English"})");
  builtIn_.Write("ClientScriptText.json", R"({"HELLO": "plain", "ONLY_PLAIN": "plain only"})");
  Localization::Init(LanguageEnum::en);
  dict_.Load("ClientScriptText");
  EXPECT_EQ(dict_.Dict.size(), 2u) << "the plain table is not read when the language's exists";
  EXPECT_EQ(LocalizedUtil::t("HELLO"), "Hello");

  Localization::Init(LanguageEnum::vi);
  // Load adds to what is there. Without this the English entries would remain and HELLO would be
  // reported as repeated.
  dict_.UnLoad();
  EXPECT_TRUE(dict_.Dict.empty());
  dict_.Load("ClientScriptText");
  // There is no vi table, so the plain one is read.
  EXPECT_EQ(LocalizedUtil::t("HELLO"), "plain");
}

TEST_F(LocalizedDictTest, AMissingTableIsLoggedAndTheOthersStillLoad) {
  builtIn_.Write("zh/KibuText.json", R"({"AD": "广告"})");
  Localization::Init(LanguageEnum::zh);
  LogCapture log;
  dict_.Load("UIPrefabText");
  dict_.Load("KibuText");
  EXPECT_TRUE(log.Has(LogLevel::Error, "没有找到当前语言对应的资源UIPrefabText"));
  EXPECT_EQ(LocalizedUtil::t("AD"), "广告");
}

TEST_F(LocalizedDictTest, ARepeatedKeyIsLoggedOnceAndTheLaterTableWins) {
  builtIn_.Write("UIPrefabText.json", R"({"OK": "first", "A": "a"})");
  builtIn_.Write("ClientScriptText.json", R"({"OK": "second"})");
  LogCapture log;
  dict_.Load("UIPrefabText");
  dict_.Load("ClientScriptText");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "发现重复的keyOK,将替换该key对应的值"));
  EXPECT_EQ(LocalizedUtil::t("OK"), "second");
}

TEST_F(LocalizedDictTest, BadTablesAreLoggedAndLoseNothing) {
  // N, O and NULL are not strings: each is skipped with one error, while A and B around them are
  // kept.
  builtIn_.Write("Mixed.json", R"({"A": "a", "N": 5, "O": {"x": "y"}, "NULL": null, "B": "b"})");
  // C comes before the syntax error and is still not taken: a file that fails to parse adds
  // nothing.
  builtIn_.Write("Broken.json", R"({"C": "c", )");
  builtIn_.Write("List.json", R"(["D"])");
  builtIn_.Write("Blank.json", "");
  LogCapture log;
  for (const char* table : {"Mixed", "Broken", "List", "Blank"}) EXPECT_NO_THROW(dict_.Load(table)) << table;
  EXPECT_EQ(dict_.Dict, (std::map<std::string, std::string, std::less<>>{{"A", "a"}, {"B", "b"}}));
  EXPECT_EQ(log.Count(LogLevel::Error), 6u) << "three skipped members and three unreadable tables";
}

TEST_F(LocalizedDictTest, LookUpsFormatAndReplaceNewLines) {
  // LF holds a backslash and the letter n, two characters, and not a real line break.
  dict_.Dict = {{"NL", "A$$$B"},        {"LF", "a\\nb"},         {"COINS", "{0} coins"},
                {"TWO", "{1} beat {0}"}, {"BRACES", "{{{0}}}"},   {"WIDE", "[{0,4}|{0,-4}|{0:N2}]"},
                {"BAD", "{0"},          {"CLOSE", "x } y"},       {"MISSING_ARG", "{1}"},
                {"EMPTY", ""},          {"ARG_NL", "say: {0}"}};
  struct Case {
    const char* key;
    std::vector<OriPlugin::Localization::FormatArg> args;
    const char* text;
    size_t errors;
  };
  // Without arguments no formatting takes place, so a lone brace is no error. With them, a bad
  // pattern or an index past the last argument logs once and returns the text unformatted. In
  // BRACES the doubled braces become single ones around x. WIDE pads to 4, on the left for 4 and
  // on the right for -4, and N2 has no effect on a string. An empty text counts as missing and
  // gives the key back.
  const Case cases[] = {
      {"NL", {}, "A\r\nB", 0},
      {"LF", {}, "a\nb", 0},
      {"COINS", {"5"}, "5 coins", 0},
      {"COINS", {}, "{0} coins", 0},
      {"TWO", {"Ann", "Bo"}, "Bo beat Ann", 0},
      {"BRACES", {"x"}, "{x}", 0},
      {"WIDE", {"ab"}, "[  ab|ab  |ab]", 0},
      {"BAD", {"1"}, "{0", 1},
      {"CLOSE", {"1"}, "x } y", 1},
      {"CLOSE", {}, "x } y", 0},
      {"MISSING_ARG", {"only"}, "{1}", 1},
      {"ARG_NL", {"1$$$2\\n3"}, "say: 1\r\n2\n3", 0},
      {"EMPTY", {}, "EMPTY", 1},
      {"NOWHERE", {"5"}, "NOWHERE", 1},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps the error counts apart.
    LogCapture log;
    EXPECT_EQ(dict_.Localized(c.key, c.args), c.text) << c.key;
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.key;
  }
  LogCapture log;
  LocalizedUtil::t("NOWHERE");
  EXPECT_TRUE(log.Has(LogLevel::Error, "没有找到相应的本地化字符串:NOWHERE"));
}

TEST_F(LocalizedDictTest, UtilArgumentsTakeTheirTextForm) {
  dict_.Dict = {{"ARGS", "{0}|{1}|{2}|{3}|{4}"}};
  // A bool is written as True with a capital, and 1.5 has no trailing zeros.
  EXPECT_EQ(LocalizedUtil::t("ARGS", 5, std::string("five"), true, 1.5, -7L), "5|five|True|1.5|-7");
  EXPECT_EQ(LocalizedUtil::ToLocalized("ARGS", "a", "b", "c", "d", 'e'), "a|b|c|d|e");
}

TEST(LocalizedUtilTest, NewLinesAndChineseText) {
  EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$$"), "a\r\nb\r\n");
  // The pair \r\n must be matched before its single characters, or it would give two marks.
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
  // Only \r\n survives the round trip; a lone \r or \n would come back as \r\n.
  EXPECT_EQ(LocalizedUtil::RecoverNewLine(LocalizedUtil::ReplaceNewLine("x\r\ny")), "x\r\ny");
  EXPECT_TRUE(LocalizedUtil::ContainChinese("五子棋 Gomoku"));
  // The range ends at U+9FA5 inclusive, so the next code point no longer counts.
  EXPECT_TRUE(LocalizedUtil::ContainChinese("\u9fa5"));
  EXPECT_FALSE(LocalizedUtil::ContainChinese("\u9fa6 Gomoku"));
  EXPECT_FALSE(LocalizedUtil::ContainChinese("Cờ caro"));
  EXPECT_FALSE(LocalizedUtil::ContainChinese(""));
}

}  // namespace
