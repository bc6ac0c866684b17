// The key constants stay in step with the text tables: one constant for
// every key of every language's tables, none for a key they lack, each
// equal to its own name.
#include "screens/shell/LString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "engine/DataFolders.h"

namespace {

namespace fs = std::filesystem;

// Checked while compiling, so the constants must stay usable in constant expressions.
static_assert(Shell::LString::MOD_NETWORK_START_4 == "MOD_NETWORK_START_4");

// A file that cannot be opened gives an empty string, which the JSON parser then rejects with an
// exception.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects the union over all language folders: a key found in one language is enough to need a
// constant, and the set drops repeats.
std::set<std::string> TableKeys() {
  std::set<std::string> keys;
  for (const auto& lang : fs::directory_iterator(fs::path(GOMOKU_RES_DIR)))
    for (const char* table : {"UIPrefabText", "ClientScriptText", "KibuText"}) {
      const fs::path file = lang.path() / (std::string(table) + ".json");
      // A language may lack one of the three tables.
      if (!fs::exists(file)) continue;
      const nlohmann::json texts = nlohmann::json::parse(ReadFile(file));
      for (const auto& [key, value] : texts.items()) keys.insert(key);
    }
  return keys;
}

TEST(LStringTest, EveryKeyOfTheTablesHasAConstantEqualToItsName) {
  const std::string header = ReadFile(fs::path(GOMOKU_SOURCE_DIR) / "screens/shell/LString.h");
  // Matches the header as text, so the spacing and word order of a declaration count. A constant
  // written in another layout is not seen, and its key is reported as missing.
  const std::regex constant(R"re(static constexpr std::string_view (\w+) = "([^"]*)";)re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), (*it)[2].str());
    names.insert((*it)[1].str());
  }
  const std::set<std::string> keys = TableKeys();
  // Without this, a wrong resource folder and a header without matches would compare two empty
  // sets and pass.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(names, keys) << "run tools/texts/gen_lstring.py after changing the text tables";
}

TEST(LStringTest, TheLoadersFillTheDictionaryWithTheLanguagesTables) {
  using namespace OriPlugin::Localization;
  Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  Localization::Init(LanguageEnum::en);
  // Empties the dictionary after Init, so the texts checked below must come from the three
  // loaders.
  LocalizedDict::Ins().UnLoad();
  Shell::LString::Load_UIPrefabText();
  Shell::LString::Load_ClientScriptText();
  Shell::LString::Load_KibuText();
  EXPECT_EQ(LocalizedDict::Ins().Localized(Shell::LString::MOD_NETWORK_START_4),
            "The connection to the server was lost.");
  // Comparing with the key itself catches a lookup that merely echoes it.
  EXPECT_NE(LocalizedDict::Ins().Localized(Shell::LString::WaitTip_Text), Shell::LString::WaitTip_Text);
  // The dictionary, the language and the resource folder are shared by the whole process, so they
  // are put back for later tests.
  LocalizedDict::Ins().UnLoad();
  Localization::SetLanguage(LanguageEnum::unkonwn);
  Engine::DataFolders::Reset();
}

}  // namespace
