/*
 * Checks the hash that names cache files, then the cache of web images built on it, using a local
 * HTTP server that counts its hits. LoadAsset reads the cache file if there is a usable one and
 * otherwise fetches the address, but it does not store what it fetched. Storing is a separate call
 * to SaveAsset with the finished request. The hit counts tell whether an answer came from the file
 * or the server.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "framework/resources/UrlHash.h"
#include "tests/engine/ImageFiles.h"
#include "tests/framework/resources/ResourcesFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using OriPlugin::Update::ResManager;
using OriPlugin::Update::UrlHash;
using OriPlugin::Update::UResources;

TEST(UrlHashTest, KnownVectors) {
  struct Case {
    const char* text;
    int32_t hash;
  };
  // Fixed results matter because the hash is part of the file name: if it changed, files stored
  // earlier would no longer be found. The vectors include a negative result and a character that
  // takes two UTF-16 units.
  for (const Case& c : {Case{"", 371857150}, Case{"abc", 1099313834}, Case{"http://a.b/c.png", 396199754},
                        Case{"https://cdn.example.com/ad/图片.png", -1041820312}, Case{"😀", 1126268081}})
    EXPECT_EQ(UrlHash(c.text), c.hash) << c.text;
  // Hashing stops at U+0000.
  EXPECT_EQ(UrlHash(std::string_view("a\0bc", 4)), UrlHash("a"));
}

class UrlCacheTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    png_ = Engine::Testing::EncodePng(1, {{1, 2, 3, 255}});
    server_.Route("/ad.png", {200, png_, "image/png", {}});
    url_ = server_.Url("/ad.png");
    // The trailing 7 is not a folder but the start of the file name; the hash follows it without a
    // separator.
    prefix_ = (writable_.Path() / "ADImages" / "7").string();
  }
  // Builds the expected path by hand as the prefix plus the signed decimal hash, so that
  // ResManager::CacheFile can be compared with it. A hash of 396199754 gives the name 7396199754,
  // and -1041820312 gives 7-1041820312.
  std::string CacheFile() const { return prefix_ + std::to_string(UrlHash(url_)); }

  Gomoku::Test::LocalHttpServer server_;
  std::string png_;
  std::string url_;
  std::string prefix_;
};

TEST_F(UrlCacheTest, AStoredImageIsReadFromItsCacheFile) {
  auto fetched = UResources::LoadAsset(prefix_, url_);
  EXPECT_EQ(fetched->Error(), "");
  EXPECT_EQ(server_.Hits("/ad.png"), 1);
  ASSERT_TRUE(UResources::SaveAsset(prefix_, url_, fetched.get()));
  EXPECT_EQ(ResManager::CacheFile(prefix_, url_), CacheFile());
  EXPECT_EQ(Engine::Resources::ReadFile(CacheFile()), png_);

  auto cached = UResources::LoadAsset(prefix_, url_);
  EXPECT_EQ(server_.Hits("/ad.png"), 1) << "served from the file";
  EXPECT_TRUE(Engine::WebRequest::IsFileUrl(cached->Url()));
  ASSERT_NE(cached->Texture(), nullptr);

  // Storing again leaves the file as it was.
  WriteFile(CacheFile(), png_ + "tail");
  EXPECT_TRUE(UResources::SaveAsset(prefix_, url_, fetched.get()));
  EXPECT_EQ(Engine::Resources::ReadFile(CacheFile()), png_ + "tail");
}

TEST_F(UrlCacheTest, RemoveAnswersTrueWhetherOrNotTheFileExists) {
  EXPECT_TRUE(UResources::RemoveAsset(prefix_, url_));
  WriteFile(CacheFile(), png_);
  EXPECT_TRUE(UResources::RemoveAsset(prefix_, url_));
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(UrlCacheTest, ACachedFileThatNoLongerDecodesIsRemovedAndFetchedAgain) {
  // These bytes are no image, so the load deletes the file and asks the server. The file is still
  // absent afterwards, because only SaveAsset writes it.
  WriteFile(CacheFile(), "truncated");
  auto request = UResources::LoadAsset(prefix_, url_);
  EXPECT_EQ(server_.Hits("/ad.png"), 1);
  EXPECT_NE(request->Texture(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(UrlCacheTest, AFailedDownloadIsNotStored) {
  Engine::LogCapture log;
  auto failed = UResources::LoadAsset(prefix_, server_.Url("/missing.png"));
  EXPECT_NE(failed->Error(), "");
  EXPECT_FALSE(UResources::SaveAsset(prefix_, failed->Url(), failed.get()));
  EXPECT_FALSE(UResources::SaveAsset(prefix_, url_, nullptr));
  // Both refusals come before anything is written, so not even the cache folder has been created.
  EXPECT_FALSE(std::filesystem::exists(writable_.Path() / "ADImages"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

TEST_F(UrlCacheTest, AFailedWriteIsLoggedAndLeavesNoFile) {
  auto fetched = UResources::LoadAsset(prefix_, url_);
  // No folder can be created beneath a plain file, which makes the write fail whatever rights the
  // test runs with.
  WriteFile(writable_.Path() / "blocker", "a file where a folder must be");
  const std::string prefix = (writable_.Path() / "blocker" / "7").string();
  Engine::LogCapture log;
  EXPECT_FALSE(UResources::SaveAsset(prefix, url_, fetched.get()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SaveAsset"));
}

TEST_F(UrlCacheTest, OnlyWebAddressesAreFetched) {
  const auto secret = writable_.Path() / "secret";
  // The file holds a valid image, so if one of the first two addresses were read after all, Bytes
  // would not be empty.
  WriteFile(secret, png_);
  Engine::LogCapture log;
  for (const std::string& url : {"file://" + secret.string(), secret.string(), std::string("ftp://127.0.0.1/x")}) {
    auto request = UResources::LoadAsset(prefix_, url);
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_NE(request->Error(), "") << url;
    EXPECT_EQ(request->Bytes(), "") << url;
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

TEST_F(UrlCacheTest, TheAsyncFormFetchesThenReadsTheCache) {
  std::vector<std::shared_ptr<Engine::WebRequest>> answers;
  auto record = [&](std::shared_ptr<Engine::WebRequest> r) { answers.push_back(std::move(r)); };
  UResources::LoadAssetAsync(prefix_, url_, record);
  // The number of frames a real transfer needs is not known. The loop allows 400 rounds of 5 ms,
  // at least two seconds, and then lets the assertion fail instead of hanging.
  for (int i = 0; i < 400 && answers.empty(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->Error(), "");
  ASSERT_TRUE(UResources::SaveAsset(prefix_, url_, answers[0].get()));

  // Damages the stored file, so that the second load has to reject it and fetch again. That makes
  // two hits, one for each load.
  WriteFile(CacheFile(), "broken");
  UResources::LoadAssetAsync(prefix_, url_, record);
  for (int i = 0; i < 400 && answers.size() < 2; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_NE(answers[1]->Texture(), nullptr);
  EXPECT_EQ(server_.Hits("/ad.png"), 2) << "the broken cache file was fetched again";
}

}  // namespace
