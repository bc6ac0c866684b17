/*
 * Builds packs in memory with AssetPackWriter, opens them with AssetPack::Open and checks which
 * entries load, which bytes are refused and what is logged. The first two tests share the
 * three-entry pack of SamplePack. The last test goes through the disk instead: it writes a file,
 * packs that file and reads the pack back.
 */
#include "framework/resources/AssetPack.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "framework/resources/AssetPackWriter.h"
#include "tests/engine/ImageFiles.h"
#include "tests/support/TempDir.h"

namespace {

using OriPlugin::Update::AssetPack;
using OriPlugin::Update::AssetPackWriter;

std::string SamplePack() {
  return AssetPackWriter()
      .Add("MainBoard", ".txt", "board")
      .Add("Icon", ".png", Engine::Testing::EncodePng(1, {{9, 9, 9, 255}}))
      .Add("Menu", ".scene", "{}")
      .ToBytes();
}

TEST(AssetPackTest, EntriesRoundTripAndDecodeByTheirType) {
  auto pack = AssetPack::Open(SamplePack(), "pack");
  ASSERT_TRUE(pack);
  ASSERT_EQ(pack->Entries().size(), 3u);
  auto text = std::dynamic_pointer_cast<Engine::TextAsset>(pack->LoadAsset("MainBoard", typeid(Engine::Asset)));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "board");
  EXPECT_EQ(text->Name(), "MainBoard");
  EXPECT_NE(pack->LoadAsset("Icon", typeid(Engine::Texture2D)), nullptr);
  // The requested type filters the result: Icon decodes to a texture, so asking for text gives
  // null. Names are compared with their case, so mainboard on the next line misses MainBoard.
  EXPECT_EQ(pack->LoadAsset("Icon", typeid(Engine::TextAsset)), nullptr);
  EXPECT_EQ(pack->LoadAsset("mainboard", typeid(Engine::Asset)), nullptr);
  EXPECT_EQ(pack->GetAllScenePaths(), std::vector<std::string>{"Menu.scene"});
}

TEST(AssetPackTest, EveryTruncationAndBadHeaderIsRefused) {
  const std::string bytes = SamplePack();
  Engine::LogCapture log;
  // Tries each proper prefix, from zero bytes up to one byte short of the whole pack; the streamed
  // size tells which cut was accepted.
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(AssetPack::Open(std::string_view(bytes).substr(0, size), "cut")) << size;
  EXPECT_FALSE(AssetPack::Open(bytes + "x", "trailing"));
  std::string otherVersion = bytes;
  otherVersion[4] = 2;
  EXPECT_FALSE(AssetPack::Open(otherVersion, "version"));
  std::string hugeCount = bytes;
  hugeCount[11] = '\x7f';
  EXPECT_FALSE(AssetPack::Open(hugeCount, "count"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Not an asset pack: cut"));
}

TEST(AssetPackTest, ABrokenEntryIsLoggedAndGivesNone) {
  // The pack itself is well formed, so Open accepts it; the bad image bytes only matter once
  // LoadAsset decodes the entry.
  auto pack = AssetPack::Open(AssetPackWriter().Add("Icon", ".png", "not a png").ToBytes(), "pack");
  ASSERT_TRUE(pack);
  Engine::LogCapture log;
  EXPECT_EQ(pack->LoadAsset("Icon", typeid(Engine::Texture2D)), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Broken asset in pack"));
}

TEST(AssetPackTest, TheWriterAddsFilesByStemAndExtensionAndWritesThem) {
  Gomoku::Test::TempDir dir;
  const auto source = dir.Path() / "ClientScriptText.json";
  ASSERT_TRUE(AssetPackWriter().Add("x", ".txt", "y").WriteTo(source));
  const auto packFile = dir.Path() / "ClientScriptText";
  ASSERT_TRUE(AssetPackWriter().AddFile(source).WriteTo(packFile));
  auto bytes = Engine::Resources::ReadFile(packFile);
  ASSERT_TRUE(bytes);
  auto pack = AssetPack::Open(*bytes, "file");
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->Entries().at(0).name, "ClientScriptText");
  EXPECT_EQ(pack->Entries().at(0).type, ".json");
  EXPECT_THROW(AssetPackWriter().Add(std::string(70000, 'n'), ".txt", ""), std::length_error);
  // The parent folder does not exist. WriteTo reports that by returning false, whereas Add throws
  // for the overlong name above.
  EXPECT_FALSE(AssetPackWriter().WriteTo(dir.Path() / "missing" / "x"));
}

}  // namespace
