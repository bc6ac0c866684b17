/*
 * Checks the loading of streaming assets, which gives a web request over a file in the read-only
 * data folder unless a download replaces that file. The direct form is already finished when it
 * returns, even for a missing file. The asynchronous form calls back in a later frame.
 */
#include <gtest/gtest.h>

#include "engine/web/WebRequest.h"
#include "tests/framework/resources/ResourcesFixture.h"

namespace {

using OriPlugin::Update::ResManager;
using OriPlugin::Update::UResources;

class StreamingAssetTest : public ResourcesTest {};

TEST_F(StreamingAssetTest, ReadsTheReadOnlyDataFolder) {
  WriteFile(readOnly_.Path() / "language.txt", "vi");
  auto request = UResources::LoadStreamingAsset("language.txt");
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "vi");
  EXPECT_EQ(ResManager::Ins()->StreamingAssetLocation("language.txt"),
            "file://" + (readOnly_.Path() / "language.txt").string());
}

TEST_F(StreamingAssetTest, ADownloadedFileNamedByTheStemReplacesIt) {
  WriteFile(readOnly_.Path() / "language.txt", "vi");
  // The download is found by the name without its extension. It is written before the first load
  // because the loader maps the folder when it is created.
  Download("language", "zht");
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Text(), "zht");
}

TEST_F(StreamingAssetTest, AMissingFileIsAFinishedRequestWithAnError) {
  auto request = UResources::LoadStreamingAsset("nothing.txt");
  EXPECT_TRUE(request->IsDone());
  EXPECT_NE(request->Error(), "");
  EXPECT_EQ(request->Text(), "");
}

TEST_F(StreamingAssetTest, TheAsyncFormAnswersInALaterFrame) {
  WriteFile(readOnly_.Path() / "language.txt", "en");
  std::vector<std::string> texts;
  for (const char* path : {"language.txt", "missing.txt"})
    UResources::LoadStreamingAssetAsync(path, [&](std::shared_ptr<Engine::WebRequest> r) {
      // A missing file reaches the callback as well, so a caller has to look at Error before
      // relying on Text.
      texts.push_back(r->Error().empty() ? r->Text() : "error");
    });
  EXPECT_TRUE(texts.empty());
  Frames(2);
  EXPECT_EQ(texts, (std::vector<std::string>{"en", "error"}));
}

}  // namespace
