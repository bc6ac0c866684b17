// The game's own text tables under res/: present for every language, valid,
// and holding every key that the code looks up by a literal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "framework/json/JObject.h"

namespace {

namespace fs = std::filesystem;
namespace Json = OriPlugin::Data::Json;

const char* const kLanguages[] = {"zh", "zht", "en", "fr", "vi"};
const char* const kTables[] = {"UIPrefabText", "ClientScriptText", "KibuText"};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void AddMatches(const std::string& text, const std::regex& pattern, std::set<std::string>& keys) {
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) keys.insert((*it)[1]);
}

// Keys named by literal in look-ups: t("KEY"), ToLocalized("KEY", ...),
// LocalText::Get("KEY"), the key constants LString::KEY (each equal to its
// name), and the "Key" settings of the text helpers in the templates.
std::set<std::string> KeysLookedUp() {
  static const std::regex lookup(R"re((?:\bt|\bToLocalized|LocalText::Get)\(\s*"([A-Za-z0-9_]+)")re");
  static const std::regex constant(R"re(\bLString::([A-Za-z0-9_]+)\b(?!\s*\())re");
  static const std::regex setting(R"re("Key"\s*:\s*"([^"]+)")re");
  std::set<std::string> keys;
  const fs::path root = GOMOKU_SOURCE_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(GOMOKU_RES_DIR))
    if (entry.path().extension() == ".prefab") AddMatches(ReadAll(entry.path()), setting, keys);
  for (const char* area : {"app", "client", "core", "engine", "framework", "screens", "ui"}) {
    if (!fs::is_directory(root / area)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      // The localization code's own comments name example keys.
      if (entry.path().parent_path() == root / "framework" / "localization") continue;
      const std::string code = ReadAll(entry.path());
      AddMatches(code, lookup, keys);
      AddMatches(code, constant, keys);
    }
  }
  return keys;
}

std::map<std::string, std::string> LoadTables(const std::string& lang) {
  std::map<std::string, std::string> texts;
  for (const char* table : kTables) {
    const fs::path file = fs::path(GOMOKU_RES_DIR) / lang / (std::string(table) + ".json");
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    const auto root = Json::JObject::Parse(ReadAll(file));
    EXPECT_TRUE(root) << file;
    if (!root) continue;
    for (const auto& key : root.Keys()) {
      EXPECT_TRUE(root[key].IsString()) << file << " " << key;
      EXPECT_NE(root[key].OptString(), "") << file << " " << key;
      texts[key] = root[key].OptString();
    }
  }
  return texts;
}

TEST(TextTablesTest, EveryLanguageHoldsEveryKeyTheCodeLooksUp) {
  const auto keys = KeysLookedUp();
  EXPECT_TRUE(keys.contains("NOOB_TIME")) << "the scan finds the game core's look-ups";
  for (const char* lang : kLanguages) {
    const auto texts = LoadTables(lang);
    for (const auto& key : keys) EXPECT_TRUE(texts.contains(key)) << lang << " lacks " << key;
  }
}

TEST(TextTablesTest, EveryLanguageHasTheSameKeys) {
  std::set<std::string> reference;
  for (const auto& [key, text] : LoadTables("zh")) reference.insert(key);
  for (const char* lang : kLanguages) {
    std::set<std::string> keys;
    for (const auto& [key, text] : LoadTables(lang)) keys.insert(key);
    EXPECT_EQ(keys, reference) << lang;
  }
}

// The device's language decides unless the player chose one: the game ships
// no language file that would override it.
TEST(TextTablesTest, TheReadOnlyDataFolderForcesNoLanguage) {
  const fs::path folder = fs::path(GOMOKU_RES_DIR) / "ReadOnlyData";
  EXPECT_FALSE(fs::exists(folder / "language.txt"));
  EXPECT_FALSE(fs::exists(folder / "language"));
}

// The settings dialog shows these beside the placing switch: a mode's name
// and how it works, never a report of a change.
TEST(TextTablesTest, ThePlacingModeTextsAreLabels) {
  const char* const changeWords[] = {"切换", "切換", "已", "witch", "changé", "chuyển"};
  for (const char* lang : kLanguages) {
    const auto texts = LoadTables(lang);
    for (const char* key : {"SETTING_PEICE_TYPE_CLICK", "SETTING_PEICE_TYPE_DRAG"}) {
      const std::string& text = texts.at(key);
      const size_t colon = std::min(text.find(":"), text.find("："));
      ASSERT_NE(colon, std::string::npos) << lang << " " << key;
      const std::string name = text.substr(0, colon);
      for (const char* word : changeWords) EXPECT_EQ(name.find(word), std::string::npos) << lang << " " << text;
    }
  }
}

}  // namespace
