/*
 * Checks how a language is parsed, chosen at start-up and applied to asset paths. The cases built
 * on the fixture share one process-wide language and a device source that reads deviceLocale_, so
 * each puts its files and locale in place before it asks for a result. The plain TEST cases run
 * without that source, and the change event and the log are read back to see what a call did.
 */
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using OriPlugin::Localization::DeviceLanguage;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LanguageName;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::ParseLanguage;

TEST(LanguageEnumTest, ValuesNamesAndParsing) {
  struct Case {
    LanguageEnum lang;
    int value;
    const char* name;
  };
  // Each name is tried in both directions, so LanguageName and ParseLanguage have to agree on the
  // exact spelling, including unkonwn.
  for (const Case& c : {Case{LanguageEnum::unkonwn, 0, "unkonwn"}, Case{LanguageEnum::zh, 1000, "zh"},
                        Case{LanguageEnum::zht, 1001, "zht"}, Case{LanguageEnum::en, 2000, "en"},
                        Case{LanguageEnum::fr, 3000, "fr"}, Case{LanguageEnum::vi, 4000, "vi"}}) {
    // The numbers are part of stored data: template settings list languages as 1000 and 1001, so a
    // renumbered enum would make them name something else.
    EXPECT_EQ(static_cast<int>(c.lang), c.value);
    EXPECT_EQ(LanguageName(c.lang), c.name);
    EXPECT_EQ(ParseLanguage(c.name, false), c.lang);
  }
  // The second argument switches case folding on: EN matches en with true and nothing with false.
  EXPECT_EQ(ParseLanguage("EN", true), LanguageEnum::en);
  EXPECT_EQ(ParseLanguage("EN", false), std::nullopt);
  // The enum spells its zero value unkonwn, so this spelling gives nullopt. No match and a match
  // on unkonwn are different results.
  EXPECT_EQ(ParseLanguage("unknown", true), std::nullopt);
  EXPECT_EQ(ParseLanguage("", true), std::nullopt);
}

TEST(DeviceLanguageTest, LocaleCodesMapToLanguages) {
  struct Case {
    const char* locale;
    LanguageEnum lang;
  };
  // Both _ and - separate the parts, and an encoding suffix changes nothing. Chinese is
  // traditional for TW, HK and Hant and simplified for the other rows, bare zh included. A locale
  // without a supported language gives unkonwn, not English; that default belongs to
  // StartLanguage.
  for (const Case& c : {Case{"zh_CN.UTF-8", LanguageEnum::zh}, Case{"zh", LanguageEnum::zh},
                        Case{"zh-Hans-SG", LanguageEnum::zh}, Case{"zh_TW.UTF-8", LanguageEnum::zht},
                        Case{"zh_HK", LanguageEnum::zht}, Case{"zh-Hant", LanguageEnum::zht},
                        Case{"en_GB.UTF-8", LanguageEnum::en}, Case{"fr_CA", LanguageEnum::fr},
                        Case{"vi_VN", LanguageEnum::vi}, Case{"ja_JP.UTF-8", LanguageEnum::unkonwn},
                        Case{"C", LanguageEnum::unkonwn}, Case{"", LanguageEnum::unkonwn}})
    EXPECT_EQ(DeviceLanguage::ToLanguage(c.locale), c.lang) << c.locale;
}

TEST(DeviceLanguageTest, TheDefaultSourceIsTheEnvironment) {
  ::setenv("LC_ALL", "vi_VN.UTF-8", 1);
  // Get reads the environment only while no source is installed, which is why the fixture's
  // TearDown sets the source back to nullptr.
  EXPECT_EQ(DeviceLanguage::Get(), "vi_VN.UTF-8");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "fr_FR", 1);
  // LC_ALL and LC_MESSAGES take precedence over LANG, so both are cleared first; a value inherited
  // from the shell would hide fr_FR.
  EXPECT_EQ(DeviceLanguage::Get(), "fr_FR");
}

TEST_F(LocalizationTest, TheLanguageSetsTheFolderPrefixAndLocaleCode) {
  EXPECT_EQ(Localization::Language(), LanguageEnum::unkonwn);
  EXPECT_EQ(Localization::CurrentPath(), "");
  EXPECT_EQ(Localization::ConvertAssetPath("UI/MainBoard"), "UI/MainBoard");
  struct Case {
    LanguageEnum lang;
    const char* prefix;
    const char* locale;
  };
  // French has a folder of its own but reports en_US as its locale code, the same code as when no
  // language is set.
  for (const Case& c : {Case{LanguageEnum::zh, "zh/", "zh_CN"}, Case{LanguageEnum::zht, "zht/", "zh_TW"},
                        Case{LanguageEnum::en, "en/", "en_US"}, Case{LanguageEnum::fr, "fr/", "en_US"},
                        Case{LanguageEnum::vi, "vi/", "vi"}, Case{LanguageEnum::unkonwn, "", "en_US"}}) {
    // The rows run in one process, so each Init must replace the previous prefix and not add to
    // it; the last row returns to an empty prefix.
    Localization::Init(c.lang);
    EXPECT_EQ(Localization::Language(), c.lang);
    EXPECT_EQ(Localization::CurrentPath(), c.prefix);
    // at() throws for an absent key, so the map needs an entry for unkonwn too.
    EXPECT_EQ(Localization::LanguagePath().at(c.lang), c.prefix);
    EXPECT_EQ(Localization::ConvertAssetPath("UI/MainBoard"), std::string(c.prefix) + "UI/MainBoard");
    EXPECT_EQ(Localization::LanguageStr(), c.locale);
  }
}

TEST_F(LocalizationTest, SettingTheLanguageLogsAndRaisesEveryTime) {
  std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
  // The handler holds a reference to a local that is gone by the time TearDown runs. TearDown
  // therefore clears the subscribers before it sets the language again, which would otherwise call
  // this handler.
  Localization::OnLanguageChanged().Subscribe([&](LanguageEnum a, LanguageEnum b) { changes.emplace_back(a, b); });
  LogCapture log;
  Localization::Init(LanguageEnum::vi);
  Localization::SetLanguage(LanguageEnum::vi);
  // The arguments are the old and the new language. The second pair is vi to vi: setting the same
  // language again still raises the event and logs.
  EXPECT_EQ(changes, (std::vector<std::pair<LanguageEnum, LanguageEnum>>{{LanguageEnum::unkonwn, LanguageEnum::vi},
                                                                         {LanguageEnum::vi, LanguageEnum::vi}}));
  EXPECT_EQ(log.Count(LogLevel::Info), 2u);
  EXPECT_TRUE(log.Has(LogLevel::Info, "设置语言:vi"));
}

// The road of the start-up choice: the command line, then the stored
// setting, then the read-only data file (or its downloaded replacement),
// then the device, then English.
TEST_F(LocalizationTest, TheStartUpChoiceRoad) {
  struct Case {
    const char* stored;
    const char* file;        // language.txt, none when null
    const char* downloaded;  // the file "language", none when null
    const char* device;
    // What SystemLang gives from the files and the device alone; the stored setting and the
    // command line affect only start.
    LanguageEnum system;
    LanguageEnum start;
    std::optional<LanguageEnum> commandLine = {};
  };
  // A file holding unkonwn ends the search, so vi_VN is not asked and English results, while an
  // empty file passes on to the device. File text is trimmed but case-sensitive: VI falls through
  // to fr_FR, whereas a stored EN is accepted. An unkonwn from the stored setting or the command
  // line counts as no choice.
  const Case cases[] = {
      {"", "vi", nullptr, "ja_JP", LanguageEnum::vi, LanguageEnum::vi},
      {"", " vi\r\n", nullptr, "en_US", LanguageEnum::vi, LanguageEnum::vi},
      {"", "vi", "zht", "en_US", LanguageEnum::zht, LanguageEnum::zht},
      {"", nullptr, nullptr, "ja_JP", LanguageEnum::unkonwn, LanguageEnum::en},
      {"", nullptr, nullptr, "zh_TW", LanguageEnum::zht, LanguageEnum::zht},
      {"", "unkonwn", nullptr, "vi_VN", LanguageEnum::unkonwn, LanguageEnum::en},
      {"", "VI", nullptr, "fr_FR", LanguageEnum::fr, LanguageEnum::fr},
      {"", "", nullptr, "vi_VN", LanguageEnum::vi, LanguageEnum::vi},
      {"EN", "vi", nullptr, "zh_CN", LanguageEnum::vi, LanguageEnum::en},
      {"zht", nullptr, nullptr, "en_US", LanguageEnum::en, LanguageEnum::zht},
      {"unkonwn", "zh", nullptr, "en_US", LanguageEnum::zh, LanguageEnum::zh},
      {"klingon", nullptr, nullptr, "ja_JP", LanguageEnum::unkonwn, LanguageEnum::en},
      {"zht", "vi", nullptr, "en_US", LanguageEnum::vi, LanguageEnum::fr, LanguageEnum::fr},
      {"", nullptr, nullptr, "zh_CN", LanguageEnum::zh, LanguageEnum::en, LanguageEnum::en},
      {"vi", nullptr, nullptr, "fr_FR", LanguageEnum::fr, LanguageEnum::vi, LanguageEnum::unkonwn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored=") + c.stored + " file=" + (c.file ? c.file : "-") + " device=" + c.device);
    // Files left by the previous row would decide this one, so both are removed before the row's
    // own are written.
    std::filesystem::remove(readOnly_.Path() / "language.txt");
    std::filesystem::remove(DownloadDir() / "language");
    if (c.file) WriteFile(readOnly_.Path() / "language.txt", c.file);
    if (c.downloaded) Download("language", c.downloaded);
    // Called once the download folder has its final content and before any look-up, so that the
    // manager works with this row's files.
    OriPlugin::Update::ResManager::Ins()->ReadDownloadDir();
    // The source installed in SetUp reads this member at each call, so an assignment is enough to
    // change the device's locale.
    deviceLocale_ = c.device;
    EXPECT_EQ(Localization::SystemLang(), c.system);
    EXPECT_EQ(Localization::StartLanguage(c.stored, c.commandLine), c.start);
  }
}

TEST_F(LocalizationTest, TheLanguageFileAndTheDeviceAreLogged) {
  WriteFile(readOnly_.Path() / "language.txt", "vi");
  LogCapture log;
  Localization::SystemLang();
  EXPECT_TRUE(log.Has(LogLevel::Info, "使用StreamingAsset中的语言:vi => vi"));

  WriteFile(readOnly_.Path() / "language.txt", "Tiếng Việt");
  deviceLocale_ = "ja_JP";
  // Drops the messages of the first call, so the error count below belongs to the second alone.
  log.Clear();
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::unkonwn);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a file that names no language";
  EXPECT_TRUE(log.Has(LogLevel::Info, "没有找到StreamingAsset中的语言,使用系统语言:ja_JP => unkonwn"));
}

}  // namespace
