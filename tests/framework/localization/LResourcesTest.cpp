/*
 * Checks that resources are looked up in the current language's folder first and at the plain path
 * second, for built-in assets, downloaded packs, read-only data files and downloaded files.
 * Localization::Init chooses the language that later loads use, so each test writes its files,
 * calls Init and then loads. Asynchronous loads deliver their results only while frames are run.
 */
#include "framework/localization/LResources.h"

#include <gtest/gtest.h>

#include "engine/web/WebRequest.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::LResources;

class LResourcesTest : public LocalizationTest {};

TEST_F(LResourcesTest, TheLanguageFolderComesFirstThenThePlainPath) {
  builtIn_.Write("en/UI/MainBoard.txt", "english board");
  builtIn_.Write("UI/MainBoard.txt", "plain board");
  builtIn_.Write("UI/Other.txt", "plain other");
  // The pack name spells the path en/UI/Patched with _!_ in place of each slash. Being the
  // language version, it wins over the plain built-in file.
  DownloadTextPack("en_!_UI_!_Patched", "Patched", "patched english");
  builtIn_.Write("UI/Patched.txt", "plain patched");
  Localization::Init(LanguageEnum::en);
  struct Case {
    const char* path;
    const char* text;
  };
  for (const Case& c : {Case{"UI/MainBoard", "english board"}, Case{"UI/Other", "plain other"},
                        Case{"UI/Patched", "patched english"}, Case{"UI/Nowhere", "<none>"}}) {
    EXPECT_EQ(TextOf(LResources::Load(c.path)), c.text) << c.path;
    EXPECT_EQ(TextOf(LResources::Load<Engine::TextAsset>(c.path)), c.text) << c.path;
  }
  Localization::Init(LanguageEnum::unkonwn);
  // With this language value the en folder is not consulted, although its file is still there.
  EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard")), "plain board");
}

TEST_F(LResourcesTest, AsyncLoadsFallBackToThePlainPath) {
  builtIn_.Write("vi/Effect.txt", "vi effect");
  builtIn_.Write("Sound.txt", "plain sound");
  Localization::Init(LanguageEnum::vi);
  std::vector<std::string> texts;
  for (const char* path : {"Effect", "Sound", "Nowhere"})
    LResources::LoadAsync(path, [&](std::shared_ptr<Engine::Asset> a) { texts.push_back(TextOf(a)); });
  LResources::LoadAsync<Engine::TextAsset>("Sound", [&](std::shared_ptr<Engine::TextAsset> a) {
    texts.push_back(a ? a->Text() : "<none>");
  });
  // Runs the frames in which the callbacks fire; they hold texts by reference, so they must be
  // done before it goes out of scope.
  Frames(4);
  // Results arrive in order of completion, not of request: "Nowhere" was asked for before the
  // typed "Sound", yet its empty result comes last.
  EXPECT_EQ(texts, (std::vector<std::string>{"vi effect", "plain sound", "plain sound", "<none>"}));
}

TEST_F(LResourcesTest, ReadOnlyDataFilesAndDownloadedFilesPreferTheLanguage) {
  WriteFile(readOnly_.Path() / "zh" / "notice.txt", "通知");
  WriteFile(readOnly_.Path() / "rules.txt", "rules");
  Download("Book", "y");
  Localization::Init(LanguageEnum::zh);
  EXPECT_EQ(LResources::LoadStreamingAsset("notice.txt")->Text(), "通知");
  EXPECT_EQ(LResources::LoadStreamingAsset("rules.txt")->Text(), "rules");
  // A miss still returns a request object, with the reason in Error(), so the result can be used
  // without a null check.
  EXPECT_NE(LResources::LoadStreamingAsset("none.txt")->Error(), "");
  std::vector<std::string> texts;
  for (const char* path : {"notice.txt", "rules.txt"})
    LResources::LoadStreamingAssetAsync(path, [&](std::shared_ptr<Engine::WebRequest> r) { texts.push_back(r->Text()); });
  Frames(4);
  EXPECT_EQ(texts, (std::vector<std::string>{"通知", "rules"}));
  OriPlugin::Update::ResManager::Ins()->ReadDownloadDir();
  // Only the plain "Book" was downloaded, so zh falls back to it.
  EXPECT_EQ(LResources::ReqFile("Book"), DownloadDir() / "Book");
}

}  // namespace
